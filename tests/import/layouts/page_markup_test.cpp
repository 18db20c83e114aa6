/*
 * Tests the markup helpers shared by the layout readers: element search by tag name, the row
 * scanner, the person link finder and the separator test. The row scanner is also checked against
 * TagPair::Innermost on thousands of random tag mixes, so that its single pass over the page pairs
 * tags the same way.
 */
#include "import/layouts/page_markup.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace plevorin {
namespace {

// Tag names match without regard to case and must be whole, so "abbr" is not taken for "a". A '>'
// inside a quoted value does not end the tag, and a start tag without an end tag yields nothing.
// "<a/>" opens an element whose inner text runs to the first "</a>", giving "<a>Ann".
TEST(ElementSearch, WholeNamesOnly) {
  const ElementSearch links("a");
  struct {
    const char* name;
    std::string_view markup;
    std::string_view inner;  // "-": none
  } const cases[] = {
      {"empty", "", "-"},
      {"plain", "x<a href=\"y\">Ann</a>z", "Ann"},
      {"capitals", "<A HREF=\"y\">Ann</A>", "Ann"},
      {"a longer tag name is passed over", "<abbr>x</abbr><a>Ann</a>", "Ann"},
      {"start tag without end tag", "<a href=\"y\">Ann", "-"},
      {"start tag that never closes", "<a href=\"y\"", "-"},
      {"a bracket in a value stays inside the tag", "<a title=\"1>0\">Ann</a>", "Ann"},
      {"a closed start tag still opens the element, as browsers read it", "<a/><a>Ann</a>",
       "<a>Ann"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Element> found = links.Next(c.markup);
    EXPECT_EQ(found ? found->inner : std::string_view("-"), c.inner);
  }
  // A found element's start and end cover it from its '<' through the end tag. Passing first->end
  // as the offset resumes the search after it, which gives the second element.
  const std::string_view two = "<a>1</a> <a>2</a>";
  const std::optional<Element> first = links.Next(two);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->tag, "<a>");
  EXPECT_EQ(two.substr(first->start, first->end - first->start), "<a>1</a>");
  EXPECT_EQ(links.Next(two, first->end)->inner, "2");
}

// Drains the scanner. Each gap is the text between the end of the previous row and the start of
// this one, and gaps are collected only when a vector is passed.
std::vector<std::string_view> Rows(std::string_view page, std::vector<std::string_view>* gaps) {
  RowScanner scanner(page);
  std::vector<std::string_view> rows;
  std::string_view gap;
  while (const std::optional<std::string_view> row = scanner.Next(gap)) {
    rows.push_back(*row);
    if (gaps != nullptr) gaps->push_back(gap);
  }
  return rows;
}

// The innermost rows are returned, so an outer row that wraps a table gives the rows inside it and
// then the rows after it. An end tag with no start tag is passed over. The gaps here keep the
// headings and spaces between rows.
TEST(RowScanner, InnermostRowsWithTheTextBetween) {
  struct {
    const char* name;
    std::string_view page;
    std::vector<std::string_view> rows;
  } const cases[] = {
      {"empty", "", {}},
      {"no end tag", "<tr><td>x", {}},
      {"two rows", "<tr>a</tr><TR>b</TR>", {"<tr>a</tr>", "<TR>b</TR>"}},
      {"a row around a table keeps the rows inside",
       "<tr><td><table><tr>a</tr><tr>b</tr></table></td></tr><tr>c</tr>",
       {"<tr>a</tr>", "<tr>b</tr>", "<tr>c</tr>"}},
      {"an end tag without a start is passed over", "</tr><tr>a</tr>", {"<tr>a</tr>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rows(c.page, nullptr), c.rows);
  }
  std::vector<std::string_view> gaps;
  (void)Rows("<h4>A</h4><tr>a</tr> <h4>B</h4> <tr>b</tr>", &gaps);
  EXPECT_EQ(gaps, (std::vector<std::string_view>{"<h4>A</h4>", " <h4>B</h4> "}));
}

// The scanner searches each tag once over the page; it must pair the tags as Innermost does
// over what is left of the page after each row, in any order and nesting of the tags.
TEST(RowScanner, PairsAsInnermostOverTheRest) {
  // The split pieces "<tr", "</t" and "r>" form tags only when they land side by side, and the
  // mixed case and trailing space vary how tags are written.
  const char* const pieces[] = {"<tr>", "<TR ", "</tr>", "</TR>", "<tr", "</t", "r>", "x", " "};
  // A fixed seed makes every run build the same pages, so a failing page can be reproduced.
  std::mt19937 random(31);
  const TagPair rowTags("<tr", "</tr>", Case::Ignore);
  for (int round = 0; round < 3000; ++round) {
    std::string page;
    for (std::size_t n = random() % 40; n > 0; --n) page += pieces[random() % std::size(pieces)];
    // On even rounds, 100 dots on each side keep rows off offset zero, which checks the scanner's
    // offsets into the full page.
    if (round % 2 == 0) page = std::string(100, '.') + page + std::string(100, '.');
    SCOPED_TRACE(page);
    std::vector<std::string_view> expectedRows;
    std::vector<std::string_view> expectedGaps;
    std::string_view rest = page;
    // The reference takes the innermost row of what is left, records the text before it as the
    // gap, and drops everything up to the row's end.
    while (const std::optional<TagSpan> row = rowTags.Innermost(rest)) {
      expectedGaps.push_back(rest.substr(0, row->start));
      expectedRows.push_back(rest.substr(row->start, row->end - row->start));
      rest.remove_prefix(row->end);
    }
    std::vector<std::string_view> gaps;
    ASSERT_EQ(Rows(page, &gaps), expectedRows);
    ASSERT_EQ(gaps, expectedGaps);
  }
}

// Only "/name/" targets count, and "/characters/" links are excluded. A link that shows no text,
// such as an image, is skipped. Shown text is trimmed with inner whitespace collapsed ("Ann\n Lee"
// becomes "Ann Lee"), and entities are decoded. The target is kept raw with its query. A preferred
// class matches one of several space-separated classes and wins over an earlier link.
TEST(FindPersonLink, TheFirstPersonLinkThatShowsAText) {
  struct {
    const char* name;
    std::string_view markup;
    std::string_view preferredClass;
    std::string_view target;  // "-": none
    std::string_view shown;
  } const cases[] = {
      {"empty", "", "", "-", ""},
      {"no person", "<a href=\"/title/tt1/\">Film</a>", "", "-", ""},
      {"character links are no person", "<a href=\"/title/tt1/characters/nm1\">Nurse</a>", "", "-",
       ""},
      {"head shot passed over",
       "<a href=\"/name/nm1/\"><img alt=\"Ann\"></a><a href=\"/name/nm1/?ref_=t\"> Ann\n Lee </a>",
       "", "/name/nm1/?ref_=t", "Ann Lee"},
      {"no href", "<a name=\"x\">Ann</a>", "", "-", ""},
      {"preferred class wins over an earlier link",
       "<a href=\"/name/nm2/\">Bo</a><a class=\"big title\" href=\"/name/nm1/\">Ann</a>", "title",
       "/name/nm1/", "Ann"},
      {"without the preferred class the first link", "<a href=\"/name/nm2/\">Bo &amp; Co</a>",
       "title", "/name/nm2/", "Bo & Co"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PersonLink> link = FindPersonLink(c.markup, c.preferredClass);
    EXPECT_EQ(link ? link->target : std::string_view("-"), c.target);
    EXPECT_EQ(link ? link->name : std::string(), c.shown);
  }
}

// Dots count as a separator even with spaces around them, but empty or blank text does not, and
// any word after the dots makes the text a non-separator.
TEST(IsSeparatorText, DotsAndEllipses) {
  EXPECT_FALSE(IsSeparatorText(""));
  EXPECT_FALSE(IsSeparatorText("  "));
  EXPECT_TRUE(IsSeparatorText("..."));
  EXPECT_TRUE(IsSeparatorText(" .... "));
  EXPECT_TRUE(IsSeparatorText("\xE2\x80\xA6"));
  EXPECT_FALSE(IsSeparatorText("... Nurse"));
  EXPECT_FALSE(IsSeparatorText("\xE2\x80\xA2"));
}

}  // namespace
}  // namespace plevorin
