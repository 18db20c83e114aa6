#include "import/row_cutter.h"

#include <gtest/gtest.h>

#include <random>

#include "lib/text/find_between.h"

namespace plevorin {
namespace {

using Lines = std::vector<std::string>;

TEST(CutRows, NoLinesGiveNoEntries) {
  EXPECT_TRUE(CutRows({}).empty());
}

TEST(CutRows, EntriesAreTextBeforeRowsRowsAndTheRest) {
  struct {
    const char* name;
    Lines lines;
    Lines rows;
  } const cases[] = {
      {"one empty line", {""}, {""}},
      {"no rows", {"<table>", "</table>"}, {"<table></table>"}},
      {"row with text around",
       {"<table><tr><td>a</td></tr>", "x"},
       {"<table>", "<tr><td>a</td></tr>", "x"}},
      {"rows back to back", {"<tr>1</tr><tr>2</tr>", ""}, {"<tr>1</tr>", "<tr>2</tr>", ""}},
      {"row split over lines is glued without breaks",
       {"<tr><td>Ann", "Lee</td></", "tr>", "z"},
       {"<tr><td>AnnLee</td></tr>", "z"}},
      {"tags split over lines", {"a<t", "r>b</t", "r>c"}, {"a", "<tr>b</tr>", "c"}},
      {"case ignored", {"<TR class=odd>x</Tr>"}, {"<TR class=odd>x</Tr>", ""}},
      {"first end tag after the start", {"<tr><tr>a</tr>b</tr>"}, {"<tr><tr>a</tr>", "b</tr>"}},
      {"end tag before any start", {"</tr><tr>a</tr>"}, {"</tr>", "<tr>a</tr>", ""}},
      {"unclosed row stays with the rest", {"<tr>a</tr><tr>b", "c"}, {"<tr>a</tr>", "<tr>bc"}},
      {"row ending the text leaves an empty last entry", {"<tr>a</tr>"}, {"<tr>a</tr>", ""}},
      {"lines that are rows",
       {"<tr>a</tr>", "<TR>b</tr>", "x<tr>c</tr>", "<tr>d</tr>y", "<tr>e</tr>"},
       {"<tr>a</tr>", "<TR>b</tr>", "x", "<tr>c</tr>", "<tr>d</tr>", "y", "<tr>e</tr>", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CutRows(c.lines), c.rows);
    EXPECT_EQ(CutRows(Lines(c.lines)), c.rows);
  }
}

// Lines taken apart must give the entries of lines that are kept, also where whole rows, text
// and parts of rows follow each other in any order.
TEST(CutRows, TakingTheLinesApartGivesTheSameEntries) {
  const std::string pieces[] = {"<tr>a</tr>", "<TR>b</Tr>", "<tr>", "</tr>", "x", "", "<t", "r>"};
  std::mt19937 random(11);
  for (int round = 0; round < 2000; ++round) {
    Lines lines;
    for (int n = static_cast<int>(random() % 8); n > 0; --n) {
      std::string line;
      for (int k = static_cast<int>(random() % 3); k >= 0; --k) {
        line += pieces[random() % std::size(pieces)];
      }
      lines.push_back(line);
    }
    const Lines kept = lines;
    SCOPED_TRACE(::testing::PrintToString(kept));
    EXPECT_EQ(CutRows(std::move(lines)), CutRows(kept));
  }
}

// Markup on one line, as browsers put it on the clipboard and as many saved pages look: every
// row in it is an entry of its own.
TEST(CutRows, RowsInTheLastLineAreCut) {
  const Lines rows = CutRows({"<table><tr><td>1</td></tr><tr><td>2</td></tr></table>"});
  EXPECT_EQ(rows, (Lines{"<table>", "<tr><td>1</td></tr>", "<tr><td>2</td></tr>", "</table>"}));
}

// The row list of the straightforward reading: glue, then repeat FindBetween on what is left.
Lines ReferenceRows(const Lines& lines) {
  Lines rows;
  std::string buffer;
  for (const std::string& line : lines) {
    buffer += line;
    std::int32_t position = 0;
    std::int32_t length = 0;
    while (FindBetween("<tr", "</tr>", buffer, between::kSimple, position, length)) {
      if (position > 1) rows.push_back(buffer.substr(0, static_cast<std::size_t>(position - 1)));
      rows.push_back(
          buffer.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length)));
      buffer.erase(0, static_cast<std::size_t>(position + length - 1));
    }
  }
  if (!lines.empty()) rows.push_back(buffer);
  return rows;
}

// Pieces of markup cut at random places, so that tags straddle line ends in every way.
TEST(CutRows, SameEntriesAsRepeatedFindBetweenOverRandomSplits) {
  const std::string pieces[] = {"<tr>", "</tr>", "<TR a>", "</TR>", "<td>x</td>", "<t", "r",
                                "</t",  "tr>",   "text",   "<",     "/",          ">",  "<track>"};
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int n = static_cast<int>(random() % 40);
    for (int i = 0; i < n; ++i) text += pieces[random() % std::size(pieces)];
    Lines lines;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t take = std::min<std::size_t>(text.size() - at, random() % 7);
      lines.push_back(text.substr(at, take));
      at += take;
    }
    SCOPED_TRACE(text);
    EXPECT_EQ(CutRows(lines), ReferenceRows(lines));
    EXPECT_EQ(CutRows(Lines(lines)), ReferenceRows(lines));
  }
}

}  // namespace
}  // namespace plevorin
