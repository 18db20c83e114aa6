// The link builder: internal and external wiki links, each shaped by the three templates of its
// kind ("<kind> start" with the placeholder "link", "<kind> description" with "desc",
// "<kind> end").
#pragma once

#include <string>
#include <string_view>

#include "wiki/templates/template_store.h"

namespace plevorin {

inline constexpr std::string_view kInternalLinkKind = "internal link";
inline constexpr std::string_view kExternalLinkKind = "external link";

// The output texts of one kind's three templates, read once so that a run can build many links.
struct LinkTemplates {
  std::string start;
  std::string description;
  std::string end;
};

[[nodiscard]] LinkTemplates ReadLinkTemplates(const TemplateStore& store, std::string_view kind);

// Start with every "link" replaced by the target, the description part (with every "desc"
// replaced) only when the description is not empty, then the end. Placeholders match with exact
// case and are replaced in one pass over the template: a placeholder that the target or the
// description brings, or forms together with the template's text, stays as it is, so the work
// is linear in the link's size whatever the templates and values hold.
[[nodiscard]] std::string BuildLink(const LinkTemplates& shape, std::string_view target,
                                    std::string_view description);

// BuildLink appended to `out`.
void AppendLink(std::string& out, const LinkTemplates& shape, std::string_view target,
                std::string_view description);

// The link without a description: "[[Doctor]]" with the default templates.
[[nodiscard]] std::string InternalLink(const TemplateStore& store, std::string_view target);
// "[address name]" with the default templates.
[[nodiscard]] std::string ExternalLink(const TemplateStore& store, std::string_view target,
                                       std::string_view description);

}  // namespace plevorin
