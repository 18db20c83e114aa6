/*
 * Exercises the substring searches, which report one-based byte positions and 0 for no match.
 * Table-driven and direct checks cover empty and too-long inputs, case handling, UTF-8 text,
 * starting offsets, overlapping counts, nth and last matches, and skipping quoted stretches.
 */
#include "lib/text/search.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

// Case is ignored unless asked. Positions count bytes: "un " is three bytes, so "écran" starts at
// 4, and "η " is three bytes, so "σοφία" starts at 4. An empty sub or an empty text gives 0.
TEST(PosCase, FindsIgnoringCaseUnlessAsked) {
  struct Row {
    const char* name;
    const char* sub;
    const char* text;
    bool caseSensitive;
    int expected;
  };
  const Row rows[] = {
      {"empty text", "a", "", false, 0},
      {"empty sub", "", "abc", false, 0},
      {"sub longer", "abcd", "abc", false, 0},
      {"not found", "x", "abc", false, 0},
      {"start", "ab", "abc", false, 1},
      {"end", "BC", "abc", false, 2},
      {"exact case misses", "BC", "abc", true, 0},
      {"no letter", "</", "a</b", false, 2},
      {"utf-8 folded", "ÉCRAN", "un écran", false, 4},
      {"utf-8 exact", "ÉCRAN", "un écran", true, 0},
      {"greek", "ΣΟΦΊΑ", "η σοφία", false, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PosCase(row.sub, row.text, row.caseSensitive), row.expected);
  }
}

// The from argument is one-based, and the result counts from the start of the whole text. A from
// of 0 acts like 1, and a from past the end gives 0.
TEST(PosFrom, PositionInWholeText) {
  EXPECT_EQ(PosFrom("a", "abcabc", 1), 1);
  EXPECT_EQ(PosFrom("a", "abcabc", 2), 4);
  EXPECT_EQ(PosFrom("A", "abcabc", 4, true), 0);
  EXPECT_EQ(PosFrom("c", "abcabc", 7), 0);
  EXPECT_EQ(PosFrom("c", "abcabc", 99), 0);
  EXPECT_EQ(PosFrom("c", "abcabc", 0), 3);
}

// Overlapping counting steps one byte past each match start: "aa" is found at 1, 2 and 3 in
// "aaaa". The separate count resumes after the whole match, at 1 and 3. Counting here is
// case-exact, and an empty sub counts 0.
TEST(CountOf, OverlappingAndSeparate) {
  EXPECT_EQ(CountOf("aa", "aaaa"), 3);
  EXPECT_EQ(CountOfSeparate("aa", "aaaa"), 2);
  EXPECT_EQ(CountOf("aa", "aaa"), 2);
  EXPECT_EQ(CountOfSeparate("aa", "aaa"), 1);
  EXPECT_EQ(CountOf("A", "aAa"), 1);
  EXPECT_EQ(CountOf("", "aaa"), 0);
}

// An n of 0 means the last match, and negative n counts back from the end. An n past the count
// gives 0 going forward, but -9 still gives the first match at 2.
TEST(FindNth, FirstLastNthAndFromTheEnd) {
  struct Row {
    int n;
    int expected;
  };
  // "xaxaxa": matches of "a" at 2, 4, 6.
  const Row rows[] = {{1, 2}, {0, 6}, {2, 4}, {3, 6}, {4, 0}, {-1, 6}, {-2, 4}, {-3, 2}, {-9, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n);
    EXPECT_EQ(FindNth("a", "xaxaxa", row.n), row.expected);
  }
  // The fourth argument makes the search case-exact, so "A" has no second match.
  EXPECT_EQ(FindNth("A", "xaxaxa", 2, true), 0);
  EXPECT_EQ(FindNth("A", "xaxaxa", 2, false), 4);
}

// The one-byte search here is exact ("a" in "aAbA" gives 1). The longer one ignores case ("AB" at
// 4), and overlapping matches count ("aa" in "aaa" gives 2).
TEST(LastPos, OneByteExactLongerIgnoringCase) {
  EXPECT_EQ(LastPos("a", "aAbA"), 1);
  EXPECT_EQ(LastPos("ab", "abxAB"), 4);
  EXPECT_EQ(LastPos("aa", "aaa"), 2);
  EXPECT_EQ(LastPos("z", "abc"), 0);
}

// The quoted "a,b" is passed over, so the comma after it, at byte 6, is found. The variant with
// "-q7-" gives the same result. A sub longer than the text gives 0.
TEST(PosOutsideQuotes, SkipsQuotedStretches) {
  EXPECT_EQ(PosOutsideQuotes(",", "\"a,b\",c", "\"", "\""), 6);
  EXPECT_EQ(PosOutsideQuotes(",", "\"a,b\",c", "\"", "-q7-"), 6);
  EXPECT_EQ(PosOutsideQuotes(",", "\"a,b", "\"", ""), 3);  // an unclosed quote masks nothing
  EXPECT_EQ(PosOutsideQuotes("x", "(x) x", "(", ")"), 5);
  EXPECT_EQ(PosOutsideQuotes("abc", "ab", "\"", "\""), 0);
}

}  // namespace
}  // namespace plevorin
