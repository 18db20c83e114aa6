/*
 * Tests the replacement helpers. ReplaceAll repeats passes until no match is left, and the tests
 * check that runs which never end are stopped by bounds. Random runs compare ReplaceRun with
 * UnboundedReplaceAll, a plain model of the same passes. Further tests cover ReplaceFirst and
 * ReplaceLast, the ReplaceRun options (quotes, counts, anchors, repeat, case), ReplaceChar and
 * OverwriteRun.
 */
#include "lib/text/replace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace plevorin {
namespace {

// For "aaa" with "aa" to "b", the overlapping matches at 0 and 1 are spliced from the last: first
// "ab", then the match at 0 takes "ab" to give "b". A replacement holding the search stops after
// one pass.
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

// ReplaceAll as the engine runs it without bounds: all overlapping matches collected, then
// overwritten in place (same length) or spliced from the last to the first. Stops after
// `maxPasses` passes or once the text is longer than 4 000 bytes; `ended` tells whether the
// search text was gone by then.
std::string UnboundedReplaceAll(const std::string& search, const std::string& replacement,
                                std::string text, int maxPasses, bool& ended) {
  ended = false;
  // The 4000-byte cap keeps the model from growing without end on runs that never finish.
  for (int pass = 0; pass < maxPasses && text.size() <= 4000; ++pass) {
    std::vector<std::size_t> matches;
    // Resuming at at + 1, not after the match, collects overlapping matches too.
    for (std::size_t at = text.find(search); at != std::string::npos;
         at = text.find(search, at + 1)) {
      matches.push_back(at);
    }
    if (matches.empty()) {
      ended = true;
      return text;
    }
    if (replacement.size() == search.size()) {
      std::size_t previousEnd = 0;
      for (std::size_t at : matches) {
        // A same-length write over a match already overwritten is skipped, so "aaa" with "aa" to
        // "bb" gives "bba".
        if (at < previousEnd) continue;
        text.replace(at, replacement.size(), replacement);
        previousEnd = at + search.size();
      }
    } else {
      for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        // Splicing from the last match keeps earlier offsets valid. std::min stops substr from
        // running past the end when an overlapping splice has already shortened the text.
        text = text.substr(0, *it) + replacement + text.substr(std::min(text.size(), *it + search.size()));
      }
    }
    // The next pass would find the search again inside the replacement, so the run ends after one
    // pass.
    if (replacement.find(search) != std::string::npos || replacement == search) {
      ended = true;
      return text;
    }
  }
  return text;
}

// A passes value of -1 marks a run the bounds must stop. For a1000b1000, each pass removes only
// the "ab" at the middle, so 1000 passes are needed.
TEST(ReplaceAll, RepeatedPassesAreBounded) {
  struct Row {
    const char* name;
    std::string search;
    std::string replacement;
    std::string text;
    std::int32_t passes;  // -1: bounded, the passes are not named
    const char* expected;  // nullptr: only the length bound is checked
  };
  const std::string a1000b1000 = std::string(1000, 'a') + std::string(1000, 'b');
  const std::string a1500b1500 = std::string(1500, 'a') + std::string(1500, 'b');
  const Row rows[] = {
      {"collapsing spaces ends in one pass", "  ", " ", "a" + std::string(1000, ' ') + "b", 1,
       "a b"},
      {"removal repeats to the end", "ab", "", a1000b1000, 1000, ""},
      {"a growing replacement without a new match", "a", "bb", "aaaa", 1, "bbbbbbbb"},
      {"growth that ends", "ab", "bba", "aaab", 6, "bbbbbbbbaaa"},
      {"a match re-created at every pass", "ab", "bbaa", "aab", -1, nullptr},
      {"the new text doubles at every pass", "ab", "bba", std::string(40, 'a') + "b", -1,
       nullptr},
      {"removal past the work budget", "ab", "", a1500b1500, -1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ReplaceT replace;
    ReplaceInit(replace);
    const std::string result = ReplaceRun(replace, row.search, row.replacement, row.text);
    if (row.passes >= 0) {
      EXPECT_FALSE(replace.bounded);
      EXPECT_EQ(replace.passes, row.passes);
    } else {
      EXPECT_TRUE(replace.bounded);
      EXPECT_NE(result.find(row.search), std::string::npos);
    }
    if (row.expected != nullptr) {
      EXPECT_EQ(result, row.expected);
    }
    // Whether or not it ended, the result never exceeds the limit derived from the input length.
    EXPECT_LE(result.size(), ReplaceRepeatLengthLimit(row.text.size()));
    // ReplaceAll must equal ReplaceRun with default options.
    EXPECT_EQ(ReplaceAll(row.search, row.replacement, row.text), result);
  }
}

// The count of ended runs checked at the end makes sure most random cases test real agreement, not
// just the length bound.
TEST(ReplaceAll, BoundsKeepEveryRunThatEnds) {
  // Small random runs over two letters: every one that ends within 60 passes gives the result
  // of the unbounded passes; the others stay within the length limit.
  std::mt19937 random(15);
  const auto word = [&random](std::size_t low, std::size_t high) {
    std::string text(std::uniform_int_distribution<std::size_t>(low, high)(random), 'a');
    for (char& c : text) c = std::bernoulli_distribution(0.5)(random) ? 'a' : 'b';
    return text;
  };
  int ended = 0;
  int endless = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string search = word(1, 3);
    const std::string replacement = word(0, 5);
    const std::string text = word(0, 14);
    bool referenceEnded = false;
    const std::string expected = UnboundedReplaceAll(search, replacement, text, 60, referenceEnded);
    // A run that does not end searches some megabytes before the bounds stop it: a few do.
    if (!referenceEnded && ++endless % 50 != 0) continue;
    ReplaceT replace;
    ReplaceInit(replace);
    const std::string result = ReplaceRun(replace, search, replacement, text);
    SCOPED_TRACE(search + " -> " + replacement + " in " + text);
    // A run the model finishes must give the same text without hitting a bound. A run it does not
    // finish needs only to stay within the length limit.
    if (referenceEnded) {
      ++ended;
      ASSERT_EQ(result, expected);
      ASSERT_FALSE(replace.bounded);
    } else {
      ASSERT_LE(result.size(), ReplaceRepeatLengthLimit(text.size()));
    }
  }
  EXPECT_GT(ended, 10000);
}

// Each replaces one occurrence, the first or the last; with no match the text is returned
// unchanged.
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

// The '$' between the quotes stays, while the one outside becomes a line break.
TEST(ReplaceRun, SkipQuotedLeavesQuotedMatches) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.skipQuoted = true;
  EXPECT_EQ(ReplaceRun(replace, "$", "\n", "a$\"b$\"c"), "a\n\"b$\"c");
}

// The occurrence 0 set here still replaces only the last "a", and the options read back unchanged
// after the run.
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

// maxCount 2 replaces the first two matches only, and 0 means no limit.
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
  // Anchor 1 replaces only a match that starts the text, so "xab" is left as it is.
  EXPECT_EQ(ReplaceRun(replace, "ab", "X", "ababab"), "Xabab");
  EXPECT_EQ(ReplaceRun(replace, "ab", "X", "xab"), "xab");
  replace.anchor = 2;
  EXPECT_EQ(ReplaceRun(replace, "ab", "X", "xab"), "xX");
  EXPECT_EQ(ReplaceRun(replace, "ab", "X", "abab"), "abab");

  ReplaceInit(replace);
  replace.repeat = false;
  // With repeat off, one pass removes only the middle "ab" of "aabb", leaving "ab".
  EXPECT_EQ(ReplaceRun(replace, "ab", "", "aabb"), "ab");
}

TEST(ReplaceRun, IgnoringCase) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.caseSensitive = false;
  EXPECT_EQ(ReplaceRun(replace, "LINK", "url", "a Link, a link"), "a url, a url");
  EXPECT_EQ(ReplaceRun(replace, "é", "E", "Été"), "EtE");
}

// Count 0 replaces every occurrence; otherwise only that many from the left are replaced.
TEST(ReplaceChar, FromTheLeftUpToCount) {
  EXPECT_EQ(ReplaceChar('a', 'b', "aaaa", 2), "bbaa");
  EXPECT_EQ(ReplaceChar('a', 'b', "aaaa", 0), "bbbb");
  EXPECT_EQ(ReplaceChar('\\', '/', "c:\\x\\y", 0), "c:/x/y");
}

// The 1-based run is filled with the fill repeated, so " " over three bytes gives three spaces. A
// run past the end is cut at the end, an empty fill deletes the run, and a start of 0 or beyond
// the text changes nothing.
TEST(OverwriteRun, KeepsLengthWithAFill) {
  EXPECT_EQ(OverwriteRun("abcdef", " ", 2, 3), "a   ef");
  EXPECT_EQ(OverwriteRun("abcdef", "xy", 5, 9), "abcdxy");
  EXPECT_EQ(OverwriteRun("abcdef", "", 2, 2), "adef");
  EXPECT_EQ(OverwriteRun("abc", "x", 4, 1), "abc");
  EXPECT_EQ(OverwriteRun("abc", "x", 0, 1), "abc");
}

}  // namespace
}  // namespace plevorin
