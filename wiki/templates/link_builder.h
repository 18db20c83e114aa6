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
// replaced) only when the description is not empty, then the end. Replacement is ReplaceAll's:
// exact case, and a single pass when the target itself holds "link".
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
