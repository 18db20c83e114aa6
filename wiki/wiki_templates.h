// The templates of one render run, read from the store once: nothing can change the store
// while a run is under way, and a long table asks for each piece many times.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The prefix of the keys that stand in for a plain key in the cast section alone.
inline constexpr std::string_view kCastKeyPrefix = "cast ";

// Each piece as TemplateText gives it for its key ("table start", ..., "header end").
[[nodiscard]] WikiTemplates ReadWikiTemplates(const TemplateStore& store);

// The pieces of the cast section: each from its key with "cast " in front ("cast table start")
// when the store holds that key, else from its plain key. The links are the plain ones.
[[nodiscard]] WikiTemplates ReadCastWikiTemplates(const TemplateStore& store);

// The cast section as a list: one item per person, "cast list item" with the placeholders
// "name", "address" and "role", or "cast list item without role" when the role is empty.
struct CastListTemplates {
  std::string item;
  std::string itemWithoutRole;
};

// The list items when the store holds "cast list item"; nullopt keeps the cast section a table.
[[nodiscard]] std::optional<CastListTemplates> ReadCastListTemplates(const TemplateStore& store);

}  // namespace plevorin
