#include "import/layouts/page_markup.h"

#include <string>

#include "import/person_address.h"
#include "lib/text/markup_tag.h"
#include "lib/text/reader_text.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

std::string StartTagOf(std::string_view name) {
  return "<" + std::string(name);
}
std::string EndTagOf(std::string_view name) {
  return "</" + std::string(name);
}

bool EndsTagName(std::string_view markup, std::size_t at) {
  if (at >= markup.size()) return false;
  const char c = markup[at];
  return c == '>' || c == '/' || static_cast<unsigned char>(c) <= 32;
}

}  // namespace

ElementSearch::ElementSearch(std::string_view name)
    : tags_(StartTagOf(name), EndTagOf(name), Case::Ignore) {}

std::optional<Element> ElementSearch::Next(std::string_view markup, std::size_t from) const {
  const Needle& start = tags_.StartTag();
  std::size_t at = start.FindIn(markup, from);
  while (at != npos && !EndsTagName(markup, at + start.size())) at = start.FindIn(markup, at + 1);
  if (at == npos) return std::nullopt;
  const std::size_t tagEnd = TagEnd(markup, at);
  if (tagEnd == npos) return std::nullopt;
  const std::size_t endTag = tags_.EndTag().FindIn(markup, tagEnd);
  if (endTag == npos) return std::nullopt;
  const std::size_t closeEnd = TagEnd(markup, endTag);
  const std::size_t end = closeEnd == npos ? markup.size() : closeEnd;
  return Element{markup.substr(at, tagEnd - at), markup.substr(tagEnd, endTag - tagEnd), at, end};
}

std::size_t RowScanner::NextStart(std::size_t from) {
  if (!startSearched_ || (nextStart_ != npos && nextStart_ < from)) {
    nextStart_ = rows_.StartTag().FindIn(page_, from);
    startSearched_ = true;
  }
  return nextStart_;
}

std::optional<std::string_view> RowScanner::Next(std::string_view& gap) {
  // What TagPair::Innermost finds in the rest of the page, without searching a row twice: the
  // start tag found past one row is the next row's. No start tag reaches into an end tag, so the
  // last one before an end tag is the last that starts before it.
  const Needle& startTag = rows_.StartTag();
  const Needle& endTag = rows_.EndTag();
  for (std::size_t from = from_;;) {
    const std::size_t end = endTag.FindIn(page_, from);
    if (end == npos) return std::nullopt;
    std::size_t start = npos;
    for (std::size_t at = NextStart(from); at != npos && at < end;
         at = NextStart(at + startTag.size())) {
      start = at;
    }
    from = end + endTag.size();
    if (start == npos) continue;  // an end tag without a start tag is passed over
    gap = page_.substr(from_, start - from_);
    from_ = from;
    return page_.substr(start, from - start);
  }
}

std::optional<PersonLink> FindPersonLink(std::string_view markup, std::string_view preferredClass) {
  // Most cells hold no person at all, and are passed over without a look at their links.
  if (!NamesPerson(markup)) return std::nullopt;
  static const ElementSearch kLinks("a");
  std::optional<PersonLink> first;
  for (std::optional<Element> link = kLinks.Next(markup); link;
       link = kLinks.Next(markup, link->end)) {
    const std::optional<std::string_view> href = AttributeValue(link->tag, "href");
    if (!href || !NamesPerson(*href)) continue;
    const bool preferred = !preferredClass.empty() && HasClass(link->tag, preferredClass);
    if (first && !preferred) continue;
    std::string name = ReaderText(link->inner);
    if (name.empty()) continue;
    PersonLink found{*href, std::move(name)};
    if (preferred || preferredClass.empty()) return found;
    first = std::move(found);
  }
  return first;
}

bool IsSeparatorText(std::string_view text) {
  bool marked = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '.') {
      marked = true;
      ++i;
    } else if (text.substr(i).starts_with(kEllipsis)) {
      marked = true;
      i += kEllipsis.size();
    } else if (static_cast<unsigned char>(text[i]) <= 32) {
      ++i;
    } else {
      return false;
    }
  }
  return marked;
}

}  // namespace plevorin
