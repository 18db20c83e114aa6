// The pieces of markup the readers of the later page layouts look for: table rows, elements,
// person links and separator texts, found by tag searches over the page as plain text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lib/text/tag_pair.h"

namespace plevorin {

// One element: its start tag ("<td class=x>"), what lies between that and its end tag, and the
// offsets of its first byte and of the byte past its end tag in the text searched.
struct Element {
  std::string_view tag;
  std::string_view inner;
  std::size_t start = 0;
  std::size_t end = 0;
};

// Elements of one name that do not hold elements of the same name ("a", "td", "h4", "button"),
// each from its start tag to the first end tag after it, ignoring case. A start tag is "<name"
// followed by a blank, "/" or ">", so "<a" never finds "<abbr".
class ElementSearch {
 public:
  explicit ElementSearch(std::string_view name);

  // The first element whose start tag begins at or after `from`; nullopt when there is none or
  // its start tag or end tag is missing.
  [[nodiscard]] std::optional<Element> Next(std::string_view markup, std::size_t from = 0) const;

 private:
  TagPair tags_;
};

// The table rows of a page, one after another: each "</tr>" is paired with the last "<tr"
// before it (TagPair::Innermost over the rest of the page), so a table that lays out the whole
// page around the lists does not swallow the rows inside it. Each tag is searched for once from
// the start of the page to its end.
class RowScanner {
 public:
  explicit RowScanner(std::string_view page) : page_(page) {}

  // The next row with its tags; `gap` receives the text between the previous row (or the
  // page's start) and this one, where the headings of the later layouts stand.
  [[nodiscard]] std::optional<std::string_view> Next(std::string_view& gap);

 private:
  // The first start tag at or after `from`, which never goes back.
  [[nodiscard]] std::size_t NextStart(std::size_t from);

  std::string_view page_;
  std::size_t from_ = 0;
  TagPair rows_{"<tr", "</tr>", Case::Ignore};
  std::size_t nextStart_ = 0;  // the first start tag at or after the last `from` asked about
  bool startSearched_ = false;
};

struct PersonLink {
  std::string_view target;  // the raw href value
  std::string name;         // the link's text as a reader sees it
};

// The first link in `markup` to a person's page (CanonicalPersonAddress) that shows a text: a
// head-shot link shows only a picture and is passed over. With `preferredClass`, a link that has
// that class wins over the others.
[[nodiscard]] std::optional<PersonLink> FindPersonLink(std::string_view markup,
                                                       std::string_view preferredClass = {});

// Whether a text (as a reader sees it) only separates a name from a role: dots ("...", "....")
// or ellipses ("…"), with blanks.
[[nodiscard]] bool IsSeparatorText(std::string_view text);

}  // namespace plevorin
