/*
 * Builds wiki links from the start, description and end templates of a link kind read from a
 * template store, replacing "link" with the target and "desc" with the description through
 * ReplaceAll.
 */
#include "wiki/link_builder.h"

#include "lib/text/replace.h"
#include "wiki/template_text.h"

namespace plevorin {

LinkTemplatesT ReadLinkTemplates(const TemplateStoreT& store, std::string_view kind) {
  const std::string prefix(kind);
  return {TemplateText(store, prefix + " start"), TemplateText(store, prefix + " description"),
          TemplateText(store, prefix + " end")};
}

std::string BuildLink(const LinkTemplatesT& shape, std::string_view target,
                      std::string_view description) {
  std::string link = ReplaceAll("link", target, shape.start);
  // An empty description drops the description template entirely, so InternalLink always yields
  // only start plus end.
  if (!description.empty()) link += ReplaceAll("desc", description, shape.description);
  link += shape.end;
  return link;
}

std::string InternalLink(const TemplateStoreT& store, std::string_view target) {
  return BuildLink(ReadLinkTemplates(store, kInternalLinkKind), target, {});
}

std::string ExternalLink(const TemplateStoreT& store, std::string_view target,
                         std::string_view description) {
  return BuildLink(ReadLinkTemplates(store, kExternalLinkKind), target, description);
}

}  // namespace plevorin
