#include "wiki/templates/link_builder.h"

#include "wiki/templates/template_text.h"

namespace plevorin {
namespace {

// Appends `text` with every placeholder replaced by `value`, in one pass over the text: what
// the values bring is never searched, so a value (or a person's edit of a template) that forms
// a placeholder anew cannot make the link grow again and again. Linear in the output.
void AppendFilled(std::string& out, std::string_view placeholder, std::string_view value,
                  std::string_view text) {
  std::size_t at = 0;
  for (std::size_t found = text.find(placeholder); found != std::string_view::npos;
       found = text.find(placeholder, at)) {
    out.append(text.substr(at, found - at));
    out.append(value);
    at = found + placeholder.size();
  }
  out.append(text.substr(at));
}

}  // namespace

LinkTemplates ReadLinkTemplates(const TemplateStore& store, std::string_view kind) {
  const std::string prefix(kind);
  return {TemplateText(store, prefix + " start"), TemplateText(store, prefix + " description"),
          TemplateText(store, prefix + " end")};
}

void AppendLink(std::string& out, const LinkTemplates& shape, std::string_view target,
                std::string_view description) {
  AppendFilled(out, "link", target, shape.start);
  if (!description.empty()) AppendFilled(out, "desc", description, shape.description);
  out += shape.end;
}

std::string BuildLink(const LinkTemplates& shape, std::string_view target,
                      std::string_view description) {
  std::string link;
  AppendLink(link, shape, target, description);
  return link;
}

std::string InternalLink(const TemplateStore& store, std::string_view target) {
  return BuildLink(ReadLinkTemplates(store, kInternalLinkKind), target, {});
}

std::string ExternalLink(const TemplateStore& store, std::string_view target,
                         std::string_view description) {
  return BuildLink(ReadLinkTemplates(store, kExternalLinkKind), target, description);
}

}  // namespace plevorin
