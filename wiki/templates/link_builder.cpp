#include "wiki/templates/link_builder.h"

#include "lib/text/replace.h"
#include "wiki/templates/template_text.h"

namespace plevorin {
namespace {

// Appends ReplaceAll(placeholder, value, text) without its set-up cost in the usual case: when
// one pass leaves no placeholder in the result, or the value itself holds one, that pass is all
// that ReplaceAll does (the placeholders cannot overlap themselves).
void AppendFilled(std::string& out, std::string_view placeholder, std::string_view value,
                  std::string_view text) {
  const std::size_t start = out.size();
  std::size_t at = 0;
  for (std::size_t found = text.find(placeholder); found != std::string_view::npos;
       found = text.find(placeholder, at)) {
    out.append(text.substr(at, found - at));
    out.append(value);
    at = found + placeholder.size();
  }
  out.append(text.substr(at));
  // A text without a placeholder is appended as it is. The appended part holds the value, so
  // when it holds no placeholder the value holds none either.
  if (at != 0 && std::string_view(out).substr(start).find(placeholder) != std::string_view::npos &&
      value.find(placeholder) == std::string_view::npos) {
    out.resize(start);
    out += ReplaceAll(placeholder, value, text);
  }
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
