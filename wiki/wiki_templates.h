// The templates of one render run, read from the store once: nothing can change the store
// while a run is under way, and a long table asks for each piece many times.
#pragma once

#include <string>

#include "wiki/templates/link_builder.h"
#include "wiki/templates/template_store.h"

namespace plevorin {

struct WikiTemplates {
  std::string tableStart;
  std::string rowStart;
  std::string cellActorStart;
  std::string cellActorEnd;
  std::string cellRoleStart;
  std::string cellRoleEnd;
  std::string cellQuoteStart;
  std::string cellQuoteEnd;
  std::string rowEnd;
  std::string tableEnd;
  std::string headerStart;
  std::string headerEnd;
  LinkTemplates internalLink;
  LinkTemplates externalLink;
};

// Each piece as TemplateText gives it for its key ("table start", ..., "header end").
[[nodiscard]] WikiTemplates ReadWikiTemplates(const TemplateStore& store);

}  // namespace plevorin
