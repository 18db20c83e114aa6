#include "lib/text/replace.h"

#include <gtest/gtest.h>

#include <string>

namespace plevorin {
namespace {

TEST(ReplaceAll, PassRules) {
  struct Row {
    const char* name;
    const char* search;
    const char* replacement;
    const char* text;
    const char* expected;
  };
  const Row rows[] = {
      {"empty text", "a", "b", "", ""},
      {"empty search", "", "b", "abc", "abc"},
      {"not found", "x", "y", "abc", "abc"},
      {"every occurrence", "a", "xy", "banana", "bxynxynxy"},
      {"removal repeats until none is left", "ab", "", "aabb", ""},
      {"self-overlapping search replaced at every place", "aa", "b", "aaa", "b"},
      {"three spaces collapse", "  ", " ", "a   b", "a b"},
      {"replacement holding the search stops after one pass", "link", "my link", "x link",
       "x my link"},
      {"same length overwrites and skips overlaps", "aa", "bb", "aaa", "bba"},
      {"same length repeats", "ab", "ba", "aab", "baa"},
      {"exact case", "A", "x", "aAa", "axa"},
      {"line breaks", "$", "\n", "a$\"b$\"c", "a\n\"b\n\"c"},
      {"multi-byte search", "é", "e", "été", "ete"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReplaceAll(row.search, row.replacement, row.text), row.expected);
  }
}

TEST(ReplaceFirstLast, ReplaceOneOccurrence) {
  struct Row {
    const char* search;
    const char* replacement;
    const char* text;
    const char* first;
    const char* last;
  };
  const Row rows[] = {
      {"\"", "", "\"a \"b\" c\"", "a \"b\" c\"", "\"a \"b\" c"},
      {"ab", "x", "abab", "xab", "abx"},
      {"ab", "xy", "abab", "xyab", "abxy"},
      {"ab", "xyz", "abab", "xyzab", "abxyz"},
      {"q", "x", "abab", "abab", "abab"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.search) + " -> " + row.replacement + " in " + row.text);
    EXPECT_EQ(ReplaceFirst(row.search, row.replacement, row.text), row.first);
    EXPECT_EQ(ReplaceLast(row.search, row.replacement, row.text), row.last);
  }
}

TEST(ReplaceRun, SkipQuotedLeavesQuotedMatches) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.skipQuoted = true;
  EXPECT_EQ(ReplaceRun(replace, "$", "\n", "a$\"b$\"c"), "a\n\"b$\"c");
}

TEST(ReplaceRun, OptionsAreRestoredAfterTheRun) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.occurrence = 0;
  replace.maxCount = 5;
  replace.overlapping = false;
  EXPECT_EQ(ReplaceRun(replace, "a", "b", "aaa"), "aab");
  EXPECT_EQ(replace.occurrence, 0);
  EXPECT_EQ(replace.maxCount, 5);
  EXPECT_FALSE(replace.overlapping);
}

TEST(ReplaceRun, MaxCountBoundsTheRun) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.maxCount = 2;
  EXPECT_EQ(ReplaceRun(replace, "a", "xx", "aaaa"), "xxxxaa");
  replace.maxCount = 0;
  EXPECT_EQ(ReplaceRun(replace, "a", "xx", "aaaa"), "xxxxxxxx");
}

TEST(ReplaceRun, AnchorsAndNoRepeat) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.anchor = 1;
  EXPECT_EQ(ReplaceRun(replace, "ab", "X", "ababab"), "Xabab");
  EXPECT_EQ(ReplaceRun(replace, "ab", "X", "xab"), "xab");
  replace.anchor = 2;
  EXPECT_EQ(ReplaceRun(replace, "ab", "X", "xab"), "xX");
  EXPECT_EQ(ReplaceRun(replace, "ab", "X", "abab"), "abab");

  ReplaceInit(replace);
  replace.repeat = false;
  EXPECT_EQ(ReplaceRun(replace, "ab", "", "aabb"), "ab");
}

TEST(ReplaceRun, IgnoringCase) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.caseSensitive = false;
  EXPECT_EQ(ReplaceRun(replace, "LINK", "url", "a Link, a link"), "a url, a url");
  EXPECT_EQ(ReplaceRun(replace, "é", "E", "Été"), "EtE");
}

TEST(ReplaceChar, FromTheLeftUpToCount) {
  EXPECT_EQ(ReplaceChar('a', 'b', "aaaa", 2), "bbaa");
  EXPECT_EQ(ReplaceChar('a', 'b', "aaaa", 0), "bbbb");
  EXPECT_EQ(ReplaceChar('\\', '/', "c:\\x\\y", 0), "c:/x/y");
}

TEST(OverwriteRun, KeepsLengthWithAFill) {
  EXPECT_EQ(OverwriteRun("abcdef", " ", 2, 3), "a   ef");
  EXPECT_EQ(OverwriteRun("abcdef", "xy", 5, 9), "abcdxy");
  EXPECT_EQ(OverwriteRun("abcdef", "", 2, 2), "adef");
  EXPECT_EQ(OverwriteRun("abc", "x", 4, 1), "abc");
  EXPECT_EQ(OverwriteRun("abc", "x", 0, 1), "abc");
}

}  // namespace
}  // namespace plevorin
