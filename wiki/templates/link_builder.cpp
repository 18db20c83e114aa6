/*
 * Builds internal and external wiki links: ReadLinkTemplates reads a kind's three templates once,
 * AppendLink fills them through AppendFilled, and BuildLink, InternalLink and ExternalLink wrap it
 * to return strings.
 */
#include "wiki/templates/link_builder.h"

#include "wiki/templates/placeholder_fill.h"
#include "wiki/templates/template_text.h"

namespace plevorin {

LinkTemplates ReadLinkTemplates(const TemplateStore& store, std::string_view kind) {
  // TemplateText matches keys ignoring case, so "internal link" + " start" finds the row "Internal
  // link start".
  const std::string prefix(kind);
  return {TemplateText(store, prefix + " start"), TemplateText(store, prefix + " description"),
          TemplateText(store, prefix + " end")};
}

void AppendLink(std::string& out, const LinkTemplates& shape, std::string_view target,
                std::string_view description) {
  const Placeholder link[] = {{"link", target}};
  AppendFilled(out, shape.start, link);
  if (!description.empty()) {
    const Placeholder desc[] = {{"desc", description}};
    AppendFilled(out, shape.description, desc);
  }
  out += shape.end;
}

std::string BuildLink(const LinkTemplates& shape, std::string_view target,
                      std::string_view description) {
  std::string link;
  AppendLink(link, shape, target, description);
  return link;
}

std::string InternalLink(const TemplateStore& store, std::string_view target) {
  // Reads the three templates afresh on each call, unlike AppendLink, which takes them already
  // read.
  return BuildLink(ReadLinkTemplates(store, kInternalLinkKind), target, {});
}

std::string ExternalLink(const TemplateStore& store, std::string_view target,
                         std::string_view description) {
  return BuildLink(ReadLinkTemplates(store, kExternalLinkKind), target, description);
}

}  // namespace plevorin
