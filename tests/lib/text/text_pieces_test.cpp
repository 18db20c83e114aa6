/*
 * Tests the text-piece helpers: cutting ends with clamped counts, case-aware prefix and suffix
 * tests, one-time suffix stripping, trimming by a character set, joining, repeating, and listing a
 * set as text.
 */
#include "lib/text/text_pieces.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lib/text/case.h"
#include "lib/text/char_classes.h"

namespace plevorin {
namespace {

// Counts past the length clamp to the whole or to empty, and a negative count leaves the text as
// is.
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

// An empty affix starts and ends any text, even an empty one, and an affix longer than the text
// never matches. Ignoring case, "É" matches the "é" at both ends of "écran é".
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

// Ignoring case, StartsWith must agree with comparing the lowered prefix and affix, also with
// characters of several bytes, cut characters and bytes that are no UTF-8.
TEST(TextPieces, StartsWithIgnoringCaseAgreesWithLoweredTexts) {
  // The lone bytes "\xC3" and "\xA9" are halves of "é", and "\xFF" is never UTF-8, so random texts
  // can split or cut characters.
  static const char* const pieces[] = {"a", "A", "b", "B", "é", "É", "Σ", "σ", "\xC3", "\xA9",
                                       "\xFF", " ", "1", "İ", "ı"};
  std::mt19937 random(99);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  const auto text = [&](std::size_t maxPieces) {
    std::string t;
    // Each text has from 0 to maxPieces pieces, so empty affixes and texts occur too.
    for (std::size_t n = random() % (maxPieces + 1); n > 0; --n) t += pieces[pick(random)];
    return t;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string affix = text(3);
    const std::string whole = text(5);
    // The expected value lowers the prefix with the same byte length as the affix, even when that
    // cut splits a character. The call below, with no case argument, must ignore case.
    const bool expected = whole.size() >= affix.size() &&
                          LowerCaseText(std::string_view(whole).substr(0, affix.size())) ==
                              LowerCaseText(affix);
    SCOPED_TRACE("affix '" + affix + "' text '" + whole + "'");
    ASSERT_EQ(StartsWith(affix, whole), expected);
  }
}

// Only one ".txt" is removed, and the ".TXT" before it stays, with or without the third argument.
// A suffix that doesn't match leaves the text unchanged.
TEST(TextPieces, StripSuffixOnce) {
  EXPECT_EQ(StripSuffix(".txt", "a.TXT.txt"), "a.TXT");
  EXPECT_EQ(StripSuffix(".txt", "a.TXT.txt", true), "a.TXT");
  EXPECT_EQ(StripSuffix(".doc", "a.txt"), "a.txt");
  // Every trailing byte in the set is removed, so a text made only of set bytes becomes empty.
  EXPECT_EQ(TrimTrailingSet(CharSet::Of("/\\"), "a/b\\//"), "a/b");
  EXPECT_EQ(TrimTrailingSet(CharSet::Of("/"), "///"), "");
}

// The separator appears only when both sides are non-empty.
TEST(TextPieces, JoinLeavesOutEmptySides) {
  EXPECT_EQ(Join("", "<br />", "x"), "x");
  EXPECT_EQ(Join("a", "<br />", ""), "a");
  EXPECT_EQ(Join("", ",", ""), "");
  EXPECT_EQ(Join("a", ",", "b"), "a,b");
}

TEST(TextPieces, RepeatSpacesAndSetText) {
  // The count is the length of the result, so "ab" repeats until five bytes and is cut to "ababa".
  EXPECT_EQ(RepeatText("ab", 5), "ababa");
  EXPECT_EQ(RepeatText("", 5), "");
  EXPECT_EQ(RepeatText("ab", 0), "");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(-1), "");
  // Members come out in ascending order, whatever order they were given in.
  EXPECT_EQ(SetToText(CharSet::Of("cab"), ", "), "a, b, c");
  EXPECT_EQ(SetToText(CharSet(), ","), "");
}

}  // namespace
}  // namespace plevorin
