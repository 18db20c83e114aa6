/*
 * Tests PosInfoInit defaults and PosInfoFind. PosInfoFind searches the text for a substring under
 * the options in PosInfoT and returns a 1-based position, 0 meaning no match. It fills count,
 * matchLen, lastPos and positions, a list of {position, length} pairs whose element 0 repeats the
 * last recorded match. The tests cover occurrence selection, overlapping, whole-word rules,
 * anchors, quoted stretches and case folding. A miss clears the recorded results.
 */
#include "lib/text/pos_info.h"

#include <gtest/gtest.h>

#include "lib/text/char_classes.h"

namespace plevorin {
namespace {

// Gives each test a PosInfoT freshly set to its defaults.
PosInfoT Defaults() {
  PosInfoT info;
  PosInfoInit(info);
  return info;
}

// Fields are set to non-default values first, so each check shows that PosInfoInit resets them.
TEST(PosInfoInit, SetsEveryDefault) {
  PosInfoT info;
  info.caseSensitive = false;
  info.occurrence = 7;
  info.positions = {{1, 1}};
  info.quoteOpen = "(";
  PosInfoInit(info);
  EXPECT_TRUE(info.caseSensitive);
  EXPECT_EQ(info.occurrence, 1);
  EXPECT_EQ(info.anchor, 0u);
  EXPECT_TRUE(info.overlapping);
  EXPECT_EQ(info.quoteOpen, "\"");
  EXPECT_EQ(info.quoteClose, "\"");
  EXPECT_TRUE(info.positions.empty());
  EXPECT_EQ(info.separators, Separators());
}

// "b" in "abcb" is at index 1, so position 2. A later miss must clear positions and count left
// from the earlier hit.
TEST(PosInfoFind, FastCaseFillsOneMatch) {
  PosInfoT info = Defaults();
  EXPECT_EQ(PosInfoFind(info, "b", "abcb"), 2);
  EXPECT_EQ(info.count, 1);
  EXPECT_EQ(info.matchLen, 1);
  EXPECT_EQ(info.lastPos, 2);
  EXPECT_EQ(info.positions, (PositionArT{{2, 1}, {2, 1}}));
  EXPECT_EQ(PosInfoFind(info, "x", "abcb"), 0);
  EXPECT_TRUE(info.positions.empty());
  EXPECT_EQ(info.count, 0);
}

// Overlapping, "aa" in "aaaa" matches at 1, 2 and 3. Without overlap, a match resumes after the
// previous one, so the matches are 1 and 3.
TEST(PosInfoFind, CollectsAllMatchesWithElementZeroRepeatingTheLast) {
  PosInfoT info = Defaults();
  info.occurrence = 0;
  EXPECT_EQ(PosInfoFind(info, "aa", "aaaa"), 3);
  EXPECT_EQ(info.count, 3);
  EXPECT_EQ(info.positions, (PositionArT{{3, 2}, {1, 2}, {2, 2}, {3, 2}}));
  EXPECT_FALSE(info.lastMode);

  info.overlapping = false;
  EXPECT_EQ(PosInfoFind(info, "aa", "aaaa"), 3);
  EXPECT_EQ(info.positions, (PositionArT{{3, 2}, {1, 2}, {3, 2}}));
}

// With a one-byte needle and occurrence 0, only the last match is recorded, so count is 1 though
// "abab" holds two.
TEST(PosInfoFind, LastModeWithOneByteRecordsOnlyTheLast) {
  PosInfoT info = Defaults();
  info.occurrence = 0;
  EXPECT_EQ(PosInfoFind(info, "a", "abab"), 3);
  EXPECT_EQ(info.count, 1);
}

// Negative values count from the end, so -3 is the first of three. -5 goes past the first and
// still gives 1. 4 finds nothing, yet count still reports all 3.
TEST(PosInfoFind, OccurrenceTable) {
  struct Row {
    int occurrence;
    int expected;
    int count;
  };
  // "ab ab ab": matches at 1, 4, 7.
  const Row rows[] = {{1, 1, 1}, {2, 4, 2}, {3, 7, 3}, {4, 0, 3},
                      {0, 7, 3}, {-1, 7, 3}, {-3, 1, 3}, {-5, 1, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.occurrence);
    PosInfoT info = Defaults();
    info.occurrence = row.occurrence;
    EXPECT_EQ(PosInfoFind(info, "ab", "ab ab ab"), row.expected);
    EXPECT_EQ(info.count, row.count);
    EXPECT_EQ(info.matchLen, row.expected == 0 ? 0 : 2);
  }
}

// In "écat cat" the two-byte é is a letter, so the "cat" at bytes 3 to 5 is rejected and the one
// at 7 is taken.
TEST(PosInfoFind, WholeWords) {
  struct Row {
    const char* name;
    bool start;
    bool end;
    const char* text;
    int expected;
  };
  const Row rows[] = {
      {"end: inside word rejected", false, true, "cats cat", 6},
      {"end: at text end passes", false, true, "xcat", 2},
      {"start: inside word rejected", true, false, "bobcat cat", 8},
      {"start: at text start passes", true, false, "cats", 1},
      {"both", true, true, "cats bobcat cat.", 13},
      {"both none", true, true, "cats bobcat", 0},
      {"multi-byte letters bind words", true, true, "écat cat", 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PosInfoT info = Defaults();
    info.wholeWordStart = row.start;
    info.wholeWordEnd = row.end;
    EXPECT_EQ(PosInfoFind(info, "cat", row.text), row.expected);
  }
}

// Only the listed bytes part words here: "cast2" is rejected, and "cast" between '-' and '^' at
// index 8 gives 9.
TEST(PosInfoFind, CustomSeparators) {
  PosInfoT info = Defaults();
  info.wholeWordStart = true;
  info.wholeWordEnd = true;
  info.separators = CharSet::Of("-^");
  EXPECT_EQ(PosInfoFind(info, "cast", "cast2 x-cast^y"), 9);
}

// Anchor 1 needs the match to start the text and ignores occurrence. Anchor 2 needs the chosen
// match to end the text, so with occurrence 1 an earlier "ab" in "abab" blocks it.
TEST(PosInfoFind, Anchors) {
  struct Row {
    const char* name;
    unsigned anchor;
    int occurrence;
    const char* text;
    int expected;
  };
  const Row rows[] = {
      {"start hit", 1, 1, "abx", 1},
      {"start miss", 1, 1, "xab", 0},
      {"start ignores occurrence", 1, 3, "abab", 1},
      {"end: first match must end text", 2, 1, "xab", 2},
      {"end: earlier match blocks", 2, 1, "abab", 0},
      {"end: last match", 2, 0, "abab", 3},
      {"end miss", 2, 0, "abx", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PosInfoT info = Defaults();
    info.anchor = row.anchor;
    info.occurrence = row.occurrence;
    EXPECT_EQ(PosInfoFind(info, "ab", row.text), row.expected);
    if (row.expected == 0) {
      EXPECT_TRUE(info.positions.empty());
      EXPECT_EQ(info.count, 0);
      EXPECT_EQ(info.matchLen, 0);
    }
  }
}

// Positions count in the unmasked text: the '$' marks at 2, 7 and 10 are found, and the one at 5
// is masked.
TEST(PosInfoFind, SkipQuotedMasksStretchesWithoutMovingPositions) {
  PosInfoT info = Defaults();
  info.skipQuoted = true;
  info.occurrence = 0;
  // The stretch "b$" is masked; the last quote has no partner and masks nothing.
  EXPECT_EQ(PosInfoFind(info, "$", "a$\"b$\"$c\"$"), 10);
  EXPECT_EQ(info.count, 3);

  info = Defaults();
  info.skipQuoted = true;
  info.occurrence = -1;
  EXPECT_EQ(PosInfoFind(info, "$", "a$\"b$\"$c\"$"), 10);
  EXPECT_EQ(info.positions, (PositionArT{{10, 1}, {2, 1}, {7, 1}, {10, 1}}));

  info = Defaults();
  info.skipQuoted = true;
  info.quoteOpen = "[";
  info.quoteClose = "]";
  // Both x inside the brackets are masked, so the first visible one is at 7.
  EXPECT_EQ(PosInfoFind(info, "x", "[x[x]]x"), 7);
}

// In "éxÉ" the é takes bytes 1 and 2, so the folded match É is at 4.
TEST(PosInfoFind, IgnoringCase) {
  PosInfoT info = Defaults();
  info.caseSensitive = false;
  info.occurrence = 2;
  EXPECT_EQ(PosInfoFind(info, "AB", "ab Ab"), 4);
  info.occurrence = 0;
  EXPECT_EQ(PosInfoFind(info, "É", "éxÉ"), 4);
}

}  // namespace
}  // namespace plevorin
