#include "lib/text/find_between.h"

#include <gtest/gtest.h>

#include <string>

namespace plevorin {
namespace {

struct BetweenRow {
  const char* name;
  const char* start;
  const char* end;
  const char* text;
  int mode;
  bool found;
  int position;
  int length;
};

void Check(const BetweenRow& row) {
  SCOPED_TRACE(row.name);
  std::int32_t position = -1;
  std::int32_t length = -1;
  EXPECT_EQ(FindBetween(row.start, row.end, row.text, row.mode, position, length), row.found);
  EXPECT_EQ(position, row.position);
  EXPECT_EQ(length, row.length);
}

TEST(FindBetween, SimplePairing) {
  const BetweenRow rows[] = {
      {"empty text", "<tr", "</tr>", "", 8, false, 0, 0},
      {"no start", "<tr", "</tr>", "x</tr>", 8, false, 0, 0},
      {"no end", "<td", "</td>", "<td>open", 8, false, 0, 0},
      {"ignores case", "<tr", "</tr>", "x<TR a>1</tr>y", 8, true, 2, 12},
      {"exact case", "<tr", "</tr>", "x<TR a>1</tr>y", 8 + 16, false, 0, 0},
      {"inner text", "href=\"", "\"", "<a href=\"/name/nm1/\">", 9, true, 10, 10},
      {"end searched after start", "ab", "b", "ab", 8, false, 0, 0},
      {"same tag marker", "\"", "-q7-", "a \"b\" c", 9, true, 4, 1},
      {"innermost with equal tags pairs simply", "\"", "\"", "\"a\"b\"", 2, true, 1, 3},
      {"innermost and widest pair simply", "(", ")", "(a(b)c)", 6, true, 1, 5},
      {"empty start tag", "", ">", "a>", 8, false, 0, 0},
  };
  for (const BetweenRow& row : rows) Check(row);
}

TEST(FindBetween, NestedPairing) {
  const BetweenRow rows[] = {
      {"alias", "(as ", ")", "Bob (as Bobby)", 0, true, 5, 10},
      {"nested pairs", "(", ")", "x(a(b)c)d", 0, true, 2, 7},
      {"outer end missing ends at last end seen", "(", ")", "(a(b)c", 0, true, 1, 5},
      {"no end at all", "(", ")", "(a(b", 0, false, 0, 0},
      {"quotes pair with themselves", "\"", "\"", "x\"a\"b\"c\"", 0, true, 2, 3},
      {"inner", "(", ")", "x(a(b)c)d", 1, true, 3, 5},
  };
  for (const BetweenRow& row : rows) Check(row);
}

TEST(FindBetween, WidestPairing) {
  const BetweenRow rows[] = {
      {"first start to last end", "(", ")", "A (b) and (c) d", 4, true, 3, 11},
      {"no end after start", "(", ")", ") (x", 4, false, 0, 0},
      {"longer end ignores case even with exact bit", "<b", "</B>", "<b>x</b>y</b>", 4 + 16, true,
       1, 13},
      {"one-byte end is exact", "<", "X", "<axbx", 4, false, 0, 0},
  };
  for (const BetweenRow& row : rows) Check(row);
}

TEST(FindBetween, InnermostPairing) {
  const BetweenRow rows[] = {
      {"skips end without start", "<a", "</a>", "x</a><a href=\"u\">N</a>", 2, true, 6, 17},
      {"link text", ">", "</a>", "<a href=\"u\">N</a>", 3, true, 13, 1},
      {"quoted comment", "\"", "\")", "say \"hi\") and", 3, true, 6, 2},
      {"nearest start before end", "<a", "</a>", "<a1<a2 x</a>", 2, true, 4, 9},
      {"starts counted without overlap", "aa", "]", "aaa]", 2, true, 1, 4},
      {"no end", "<a", "</a>", "<a>", 2, false, 0, 0},
      {"no start before any end", "<a", "</a>", "</a></a>", 2, false, 0, 0},
      {"tags with spaces", "a ", " b", " b a  b", 2, true, 4, 4},
  };
  for (const BetweenRow& row : rows) Check(row);
}

TEST(FindBetween, UnicodeTextKeepsBytePositions) {
  const BetweenRow rows[] = {
      {"folded tag", "<TD", "</td>", "é<td>ü</TD>", 8, true, 3, 11},
      {"inner text", "«", "»", "x«été»", 9, true, 4, 5},
  };
  for (const BetweenRow& row : rows) Check(row);
}

}  // namespace
}  // namespace plevorin
