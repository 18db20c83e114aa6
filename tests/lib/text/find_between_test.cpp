/*
 * Checks FindBetween, which finds text between a start tag and an end tag under a mode of bit
 * flags. It reports a 1-based byte position and a length through out-parameters, both 0 when
 * nothing is found. The pairing flags choose the first simple pair, nested counting, first start
 * to last end, or the start nearest before an end. kInner drops the tags from the span and
 * kExactCase stops case folding.
 */
#include "lib/text/find_between.h"

#include <gtest/gtest.h>

#include <string>

namespace plevorin {
namespace {

using between::kExactCase;
using between::kInner;
using between::kInnermost;
using between::kNested;
using between::kSimple;
using between::kWidest;

// One call and its expected outcome; rows that find nothing expect position and length 0.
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

// The out-parameters start at -1, so a call that never sets them fails even when nothing is found.
void Check(const BetweenRow& row) {
  SCOPED_TRACE(row.name);
  std::int32_t position = -1;
  std::int32_t length = -1;
  EXPECT_EQ(FindBetween(row.start, row.end, row.text, row.mode, position, length), row.found);
  EXPECT_EQ(position, row.position);
  EXPECT_EQ(length, row.length);
}

// The length covers both tags unless kInner is set, so "x<TR a>1</tr>y" gives 2 and 12. The end is
// searched only after the start tag, so "ab" cannot reuse its own "b". Equal tags, or innermost
// combined with widest, fall back to simple pairing.
TEST(FindBetween, SimplePairing) {
  const BetweenRow rows[] = {
      {"empty text", "<tr", "</tr>", "", kSimple, false, 0, 0},
      {"no start", "<tr", "</tr>", "x</tr>", kSimple, false, 0, 0},
      {"no end", "<td", "</td>", "<td>open", kSimple, false, 0, 0},
      {"ignores case", "<tr", "</tr>", "x<TR a>1</tr>y", kSimple, true, 2, 12},
      {"exact case", "<tr", "</tr>", "x<TR a>1</tr>y", kSimple | kExactCase, false, 0, 0},
      {"inner text", "href=\"", "\"", "<a href=\"/name/nm1/\">", kSimple | kInner, true, 10, 10},
      {"end searched after start", "ab", "b", "ab", kSimple, false, 0, 0},
      {"same tag marker", "\"", "-q7-", "a \"b\" c", kSimple | kInner, true, 4, 1},
      {"innermost with equal tags pairs simply", "\"", "\"", "\"a\"b\"", kInnermost, true, 1, 3},
      {"innermost and widest pair simply", "(", ")", "(a(b)c)", kInnermost | kWidest, true, 1, 5},
      {"empty start tag", "", ">", "a>", kSimple, false, 0, 0},
  };
  for (const BetweenRow& row : rows) Check(row);
}

// Starts and ends are counted so that the end closing the first start is used: "x(a(b)c)d" gives 2
// and 7. If the count never returns to zero, the span ends at the last end seen. With no end at
// all, nothing is found. Equal tags cannot nest and pair with the next one.
TEST(FindBetween, NestedPairing) {
  const BetweenRow rows[] = {
      {"alias", "(as ", ")", "Bob (as Bobby)", kNested, true, 5, 10},
      {"nested pairs", "(", ")", "x(a(b)c)d", kNested, true, 2, 7},
      {"outer end missing ends at last end seen", "(", ")", "(a(b)c", kNested, true, 1, 5},
      {"no end at all", "(", ")", "(a(b", kNested, false, 0, 0},
      {"quotes pair with themselves", "\"", "\"", "x\"a\"b\"c\"", kNested, true, 2, 3},
      {"inner", "(", ")", "x(a(b)c)d", kNested | kInner, true, 3, 5},
  };
  for (const BetweenRow& row : rows) Check(row);
}

// The span runs from the first start to the last end after it, so "A (b) and (c) d" gives 3 and
// 11. In this mode an end tag longer than one byte matches without case even with kExactCase. A
// one-byte end matches exactly even without it.
TEST(FindBetween, WidestPairing) {
  const BetweenRow rows[] = {
      {"first start to last end", "(", ")", "A (b) and (c) d", kWidest, true, 3, 11},
      {"no end after start", "(", ")", ") (x", kWidest, false, 0, 0},
      {"longer end ignores case even with exact bit", "<b", "</B>", "<b>x</b>y</b>",
       kWidest | kExactCase, true, 1, 13},
      {"one-byte end is exact", "<", "X", "<axbx", kWidest, false, 0, 0},
  };
  for (const BetweenRow& row : rows) Check(row);
}

// Each end pairs with the closest start before it. An end with no earlier start is skipped and the
// search goes on, so the leading "</a>" is passed over and the result is 6 and 17. Starts are
// found without overlap: in "aaa]" only the "aa" at the first byte counts, giving 1 and 4.
TEST(FindBetween, InnermostPairing) {
  const BetweenRow rows[] = {
      {"skips end without start", "<a", "</a>", "x</a><a href=\"u\">N</a>", kInnermost, true, 6,
       17},
      {"link text", ">", "</a>", "<a href=\"u\">N</a>", kInnermost | kInner, true, 13, 1},
      {"quoted comment", "\"", "\")", "say \"hi\") and", kInnermost | kInner, true, 6, 2},
      {"nearest start before end", "<a", "</a>", "<a1<a2 x</a>", kInnermost, true, 4, 9},
      {"starts counted without overlap", "aa", "]", "aaa]", kInnermost, true, 1, 4},
      {"no end", "<a", "</a>", "<a>", kInnermost, false, 0, 0},
      {"no start before any end", "<a", "</a>", "</a></a>", kInnermost, false, 0, 0},
      {"tags with spaces", "a ", " b", " b a  b", kInnermost, true, 4, 4},
  };
  for (const BetweenRow& row : rows) Check(row);
}

// Positions and lengths count bytes, not characters. The two-byte letter before "<td" puts the
// start at 3, and in the second row the inner span starts at byte 4 and covers 5 bytes.
TEST(FindBetween, UnicodeTextKeepsBytePositions) {
  const BetweenRow rows[] = {
      {"folded tag", "<TD", "</td>", "é<td>ü</TD>", kSimple, true, 3, 11},
      {"inner text", "«", "»", "x«été»", kSimple | kInner, true, 4, 5},
  };
  for (const BetweenRow& row : rows) Check(row);
}

}  // namespace
}  // namespace plevorin
