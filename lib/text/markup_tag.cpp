#include "lib/text/markup_tag.h"

#include "lib/text/case.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

bool IsAttributeNameChar(char c) {
  return !IsBlank(c) && c != '=' && c != '>' && c != '/' && c != '"' && c != '\'';
}

}  // namespace

std::size_t TagEnd(std::string_view markup, std::size_t open) {
  // Only ">" and the quotes stop the walk, and a quoted value is passed over in one search for
  // its closing quote; whether a quote opens a value is read back from the bytes before it.
  const char* const data = markup.data();
  for (std::size_t i = open + 1; i < markup.size(); ++i) {
    while (i < markup.size() && data[i] != '>' && data[i] != '"' && data[i] != '\'') ++i;
    if (i == markup.size()) break;
    const char c = data[i];
    if (c == '>') return i + 1;
    // A quote opens a value when "=" comes before it with nothing but blanks between; a closing
    // quote or any other byte in between means it does not.
    std::size_t before = i;
    while (before > open + 1 && IsBlank(data[before - 1])) --before;
    if (before > open + 1 && data[before - 1] == '=') {
      const std::size_t close = markup.find(c, i + 1);
      if (close == npos) return npos;
      i = close;
    }
  }
  return npos;
}

std::optional<std::string_view> AttributeValue(std::string_view tag, std::string_view name) {
  // Attributes are read one after another from the tag name on, so that a name that appears
  // inside another attribute's value is never taken for an attribute.
  std::size_t i = 1 + TagName(tag).size();
  while (i < tag.size()) {
    while (i < tag.size() && (IsBlank(tag[i]) || tag[i] == '/')) ++i;
    const std::size_t nameStart = i;
    while (i < tag.size() && IsAttributeNameChar(tag[i])) ++i;
    if (i == nameStart) {
      // A quote or "=" out of place: step over it.
      if (i < tag.size() && tag[i] != '>') {
        ++i;
        continue;
      }
      return std::nullopt;
    }
    const std::string_view attribute = tag.substr(nameStart, i - nameStart);
    std::size_t j = i;
    while (j < tag.size() && IsBlank(tag[j])) ++j;
    std::string_view value;
    if (j < tag.size() && tag[j] == '=') {
      ++j;
      while (j < tag.size() && IsBlank(tag[j])) ++j;
      if (j < tag.size() && (tag[j] == '"' || tag[j] == '\'')) {
        const std::size_t close = tag.find(tag[j], j + 1);
        const std::size_t end = close == npos ? tag.size() : close;
        value = tag.substr(j + 1, end - j - 1);
        i = end + 1;
      } else {
        std::size_t end = j;
        while (end < tag.size() && !IsBlank(tag[end]) && tag[end] != '>') ++end;
        value = tag.substr(j, end - j);
        i = end;
      }
    }
    // Names of other lengths never match, and most attributes a reader passes over have them.
    if (attribute.size() == name.size() && EqualsIgnoringCase(attribute, name)) return value;
  }
  return std::nullopt;
}

bool HasClass(std::string_view tag, std::string_view className) {
  const std::optional<std::string_view> classes = AttributeValue(tag, "class");
  return classes && ListsClass(*classes, className);
}

bool ListsClass(std::string_view classes, std::string_view className) {
  if (className.empty()) return false;
  for (std::size_t at = classes.find(className); at != npos; at = classes.find(className, at + 1)) {
    const std::size_t end = at + className.size();
    if ((at == 0 || IsBlank(classes[at - 1])) && (end == classes.size() || IsBlank(classes[end]))) {
      return true;
    }
  }
  return false;
}

}  // namespace plevorin
