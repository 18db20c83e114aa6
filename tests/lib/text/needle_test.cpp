#include "lib/text/needle.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lib/text/case.h"

namespace plevorin {
namespace {

// Ignoring case must find exactly what a plain search finds in the lowered texts.
std::size_t ReferenceFind(std::string_view sub, std::string_view text, std::size_t from) {
  return LowerCaseText(text).find(LowerCaseText(sub), from);
}

std::size_t ReferenceFindLast(std::string_view sub, std::string_view text) {
  return LowerCaseText(text).rfind(LowerCaseText(sub));
}

std::string RandomText(std::mt19937& random, std::size_t maxPieces) {
  static const char* const pieces[] = {"a", "A", "b", "B", "é", "É", "Ѐ", "ѐ", "Σ", "σ", "ß",
                                       "\xC3", "\xA9", "\xFF", " ", "-", "1", "İ", "ı", "𐐀", "𐐨"};
  std::uniform_int_distribution<std::size_t> count(0, maxPieces);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::string text;
  for (std::size_t n = count(random); n > 0; --n) text += pieces[pick(random)];
  return text;
}

TEST(Needle, FoldedSearchAgreesWithLoweredCopies) {
  std::mt19937 random(12345);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = RandomText(random, 12);
    const std::string sub = RandomText(random, 3);
    if (sub.empty()) continue;
    const Needle needle(sub, Case::Ignore);
    SCOPED_TRACE("sub '" + sub + "' text '" + text + "'");
    for (std::size_t from = 0; from <= text.size(); from += 3) {
      ASSERT_EQ(needle.FindIn(text, from), ReferenceFind(sub, text, from));
    }
    ASSERT_EQ(needle.FindLastIn(text), ReferenceFindLast(sub, text));
  }
}

// A search text that starts inside a character is searched in lowered stretches of the text,
// which must start and end where LowerCaseText's walk over the whole text starts a character:
// texts long enough for several stretches, full of sequences cut short or running on.
TEST(Needle, SearchTextsStartingInsideACharacterAgreeWithLoweredCopies) {
  std::mt19937 random(2024);
  for (int round = 0; round < 400; ++round) {
    const std::string text = RandomText(random, 400);
    const std::string sub = "\xA9" + RandomText(random, 2);
    const std::string lowered = LowerCaseText(text);
    const std::string loweredSub = LowerCaseText(sub);
    const Needle needle(sub, Case::Ignore);
    SCOPED_TRACE("sub '" + sub + "' text '" + text + "'");
    for (std::size_t from = 0; from <= text.size(); ++from) {
      ASSERT_EQ(needle.FindIn(text, from), lowered.find(loweredSub, from)) << from;
      if (from + sub.size() <= text.size()) {
        ASSERT_EQ(needle.MatchesAt(text, from),
                  lowered.compare(from, sub.size(), loweredSub) == 0)
            << from;
      }
    }
  }
}

TEST(Needle, LongExactNeedlesAgreeWithAPlainSearch) {
  // Few distinct bytes, so that partial matches and every skip length occur.
  std::mt19937 random(777);
  std::uniform_int_distribution<int> letter(0, 3);
  std::uniform_int_distribution<std::size_t> length(8, 14);
  const auto text = [&](std::size_t n) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += static_cast<char>("ab-\xE9"[letter(random)]);
    return t;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::string sub = text(length(random));
    const std::string haystack = text(60) + (round % 3 == 0 ? sub : "") + text(20);
    const Needle needle(sub, Case::Exact);
    SCOPED_TRACE("sub '" + sub + "' text '" + haystack + "'");
    for (std::size_t from = 0; from <= haystack.size() + 1; from += 5) {
      ASSERT_EQ(needle.FindIn(haystack, from), std::string_view(haystack).find(sub, from));
    }
  }
  EXPECT_EQ(Needle("name-credits", Case::Exact).FindIn("name-credit"), Needle::npos);
  EXPECT_EQ(Needle("name-credits", Case::Exact).FindIn("a name-credits"), 2u);
}

// A long text is searched by the first byte for 64 starts, then in blocks of 64 starts with a
// filter on the first, middle and last byte (the bit 0x20 ignored for letters when case is),
// and for its last starts by the first byte again. Texts here are 300 bytes unless said.
TEST(Needle, BlockSearchEdges) {
  const auto dots = [](std::size_t n) { return std::string(n, '.'); };
  struct {
    const char* what;
    std::string sub;
    Case match;
    std::string text;
    std::size_t from;
    std::size_t expected;
  } const cases[] = {
      {"match before the blocks, reaching into them", "<tr>", Case::Ignore,
       dots(62) + "<TR>" + dots(234), 0, 62},
      {"match at the first start of the blocks", "abcde", Case::Exact,
       dots(64) + "abcde" + dots(231), 0, 64},
      {"match straddles two blocks", "abcde", Case::Ignore, dots(126) + "ABCDE" + dots(169), 0,
       126},
      {"match at the last start the blocks cover", "abcde", Case::Exact,
       dots(255) + "abcde" + dots(40), 0, 255},
      {"match at the first start after the blocks", "abcde", Case::Ignore,
       dots(256) + "ABCDE" + dots(39), 0, 256},
      {"match ends the text", "abcde", Case::Exact, dots(295) + "abcde", 0, 295},
      {"needle longer than the text", dots(79) + "a", Case::Exact, dots(79), 0, Needle::npos},
      {"needle as long as the text", dots(79) + "a", Case::Ignore, dots(79) + "A", 0, 0},
      {"long needle, text one byte short", "a" + dots(80), Case::Exact, "a" + dots(79), 0,
       Needle::npos},
      {"first byte differs in the case bit only, no letter", "[b", Case::Ignore,
       dots(100) + "{B" + dots(40) + "[B" + dots(100), 0, 142},
      {"middle byte differs in the case bit only, no letter", "a[b", Case::Ignore,
       dots(100) + "A{B" + dots(40) + "A[B" + dots(100), 0, 143},
      {"last byte differs in the case bit only, no letter", "b[", Case::Ignore,
       dots(100) + "B{" + dots(40) + "B[" + dots(100), 0, 142},
      {"exact case", "Name-Credits", Case::Exact, dots(100) + "NAME-CREDITS" + dots(150), 0,
       Needle::npos},
      {"case ignored", "Name-Credits", Case::Ignore, dots(100) + "NAME-CREDITS" + dots(150), 0,
       100},
      {"first, middle and last byte match, others do not", "name-credits", Case::Exact,
       dots(100) + "nxxxxxrxxxxs" + dots(40) + "name-credits" + dots(100), 0, 152},
      {"high bytes are no letters", "ab", Case::Ignore,
       std::string(100, '\xC1') + "\xE1\xE2" + dots(40) + "aB" + dots(100), 0, 142},
      {"from past a match, the next in the blocks", "ab", Case::Exact,
       dots(100) + "ab" + dots(80) + "ab" + dots(100), 101, 182},
      {"from inside a match", "abcd", Case::Ignore, dots(30) + "abcd" + dots(200), 31,
       Needle::npos},
      {"from at the end", "ab", Case::Exact, dots(80) + "ab", 82, Needle::npos},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Needle(c.sub, c.match).FindIn(c.text, c.from), c.expected);
  }
}

// Whatever the split into the parts above, a needle is found at every offset of texts of many
// lengths, from wherever the search starts.
TEST(Needle, FindsAMatchAtEveryOffset) {
  for (const Case match : {Case::Exact, Case::Ignore}) {
    for (const std::string_view sub : {"<a", "</tr>", "name-credits-list-item"}) {
      const Needle needle(sub, match);
      for (std::size_t size = sub.size(); size < 300; size += 37) {
        for (std::size_t at = 0; at + sub.size() <= size; ++at) {
          std::string text(size, '-');
          text.replace(at, sub.size(), sub);
          SCOPED_TRACE(text);
          for (const std::size_t from : {std::size_t{0}, at / 2, at, at + 1}) {
            ASSERT_EQ(needle.FindIn(text, from), from <= at ? at : Needle::npos);
          }
        }
      }
    }
  }
}

TEST(Needle, FoldedSearchOfLongTextsAgreesWithLoweredCopies) {
  // Texts long enough for a block or more, of few distinct bytes in both cases and with bytes
  // that differ from a letter or a sign in the case bit only.
  std::mt19937 random(2024);
  std::uniform_int_distribution<std::size_t> pick(0, 9);
  std::uniform_int_distribution<std::size_t> length(2, 6);
  const auto text = [&](std::size_t n) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += "aAbB<\x1C[{\xC1-"[pick(random)];
    return t;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::string sub = text(length(random));
    const std::string haystack = text(150) + (round % 2 == 0 ? sub : "") + text(50);
    for (const Case match : {Case::Ignore, Case::Exact}) {
      const Needle needle(sub, match);
      SCOPED_TRACE("sub '" + sub + "' text '" + haystack + "'");
      for (std::size_t from = 0; from <= haystack.size(); from += 7) {
        ASSERT_EQ(needle.FindIn(haystack, from), match == Case::Ignore
                                                     ? ReferenceFind(sub, haystack, from)
                                                     : std::string_view(haystack).find(sub, from));
      }
    }
  }
}

TEST(Needle, ExactCaseAndTextsWithoutLetters) {
  EXPECT_EQ(Needle("Ab", Case::Exact).FindIn("ab Ab"), 3u);
  EXPECT_EQ(Needle("ab", Case::Ignore).FindIn("xAB"), 1u);
  EXPECT_EQ(Needle("<", Case::Ignore).FindIn("a<b"), 1u);
  EXPECT_EQ(Needle("", Case::Ignore).FindIn("abc"), Needle::npos);
  EXPECT_EQ(Needle("abc", Case::Ignore).FindIn("ab"), Needle::npos);
  EXPECT_TRUE(Needle("ÉCRAN", Case::Ignore).MatchesAt("un écran", 3));
  EXPECT_FALSE(Needle("ÉCRAN", Case::Exact).MatchesAt("un écran", 3));
}

}  // namespace
}  // namespace plevorin
