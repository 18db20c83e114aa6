#include "lib/text/text_pieces.h"

#include <gtest/gtest.h>

#include "lib/text/char_classes.h"

namespace plevorin {
namespace {

TEST(TextPieces, DropAndRightPartClampCounts) {
  EXPECT_EQ(DropLast("abcd", 1), "abc");
  EXPECT_EQ(DropLast("abcd", 9), "");
  EXPECT_EQ(DropLast("abcd", -1), "abcd");
  EXPECT_EQ(DropFirst("abcd", 3), "d");
  EXPECT_EQ(DropFirst("abcd", 0), "abcd");
  EXPECT_EQ(RightPart("abcd", 2), "cd");
  EXPECT_EQ(RightPart("abcd", 10), "abcd");
  EXPECT_EQ(RightPart("abcd", 0), "");
}

TEST(TextPieces, StartsAndEndsWith) {
  struct Row {
    const char* affix;
    const char* text;
    bool caseSensitive;
    bool starts;
    bool ends;
  };
  const Row rows[] = {
      {"", "", false, true, true},        {"ab", "a", false, false, false},
      {"AB", "abXab", false, true, true}, {"AB", "abXab", true, false, false},
      {"É", "écran é", false, true, true}, {"x", "xax", false, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.affix) + " / " + row.text);
    EXPECT_EQ(StartsWith(row.affix, row.text, row.caseSensitive), row.starts);
    EXPECT_EQ(EndsWith(row.affix, row.text, row.caseSensitive), row.ends);
  }
}

TEST(TextPieces, StripSuffixOnce) {
  EXPECT_EQ(StripSuffix(".txt", "a.TXT.txt"), "a.TXT");
  EXPECT_EQ(StripSuffix(".txt", "a.TXT.txt", true), "a.TXT");
  EXPECT_EQ(StripSuffix(".doc", "a.txt"), "a.txt");
  EXPECT_EQ(TrimTrailingSet(CharSet::Of("/\\"), "a/b\\//"), "a/b");
  EXPECT_EQ(TrimTrailingSet(CharSet::Of("/"), "///"), "");
}

TEST(TextPieces, JoinLeavesOutEmptySides) {
  EXPECT_EQ(Join("", "<br />", "x"), "x");
  EXPECT_EQ(Join("a", "<br />", ""), "a");
  EXPECT_EQ(Join("", ",", ""), "");
  EXPECT_EQ(Join("a", ",", "b"), "a,b");
}

TEST(TextPieces, RepeatSpacesAndSetText) {
  EXPECT_EQ(RepeatText("ab", 5), "ababa");
  EXPECT_EQ(RepeatText("", 5), "");
  EXPECT_EQ(RepeatText("ab", 0), "");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(-1), "");
  EXPECT_EQ(SetToText(CharSet::Of("cab"), ", "), "a, b, c");
  EXPECT_EQ(SetToText(CharSet(), ","), "");
}

}  // namespace
}  // namespace plevorin
