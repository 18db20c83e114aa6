// Reading one tag of HTML markup as plain text: where it ends, its name, and its attributes,
// without building a document tree. The later cast-list layouts are read with these.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace plevorin {

// The offset just past the ">" that ends the tag whose "<" is at `open`, or npos when no ">"
// follows. A ">" inside a quoted attribute value (a quote right after "=") does not end it.
[[nodiscard]] std::size_t TagEnd(std::string_view markup, std::size_t open);

// The name of a tag ("<td class=x>" and "</TD>" give "td" and "TD"): the letters and digits
// after "<" and an optional "/". Empty for a comment or a stray "<". Inline: readers ask it of
// every tag they pass.
[[nodiscard]] constexpr std::string_view TagName(std::string_view tag) {
  std::size_t start = 1;
  if (start < tag.size() && tag[start] == '/') ++start;
  std::size_t end = start;
  while (end < tag.size() &&
         ((tag[end] >= 'a' && tag[end] <= 'z') || (tag[end] >= 'A' && tag[end] <= 'Z') ||
          (tag[end] >= '0' && tag[end] <= '9'))) {
    ++end;
  }
  return tag.substr(start, end - start);
}

// Whether a name as TagName gives it (ASCII letters and digits) is `lowerName`, which is in
// lower case, ignoring case: what EqualsIgnoringCase says of such names, without a call.
[[nodiscard]] constexpr bool IsTagName(std::string_view name, std::string_view lowerName) {
  if (name.size() != lowerName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The bit 0x20 folds a letter to lower case and leaves a digit as it is.
    if (static_cast<char>(name[i] | 0x20) != lowerName[i]) return false;
  }
  return true;
}

// Whether the tag is an end tag ("</td>").
[[nodiscard]] constexpr bool IsEndTag(std::string_view tag) {
  return tag.starts_with("</");
}

// The raw value of the attribute `name` (ignoring case) of a start tag: between its quotes, or
// up to the next blank or ">" when unquoted; "" for an attribute without a value; nullopt when
// the tag has no such attribute. References in the value are not decoded.
[[nodiscard]] std::optional<std::string_view> AttributeValue(std::string_view tag,
                                                             std::string_view name);

// Whether the tag's class attribute lists `className` (exact case, as HTML compares them).
[[nodiscard]] bool HasClass(std::string_view tag, std::string_view className);
// Whether a class attribute's value lists `className`, for asking about several classes of one
// tag without reading its attributes each time.
[[nodiscard]] bool ListsClass(std::string_view classes, std::string_view className);

}  // namespace plevorin
