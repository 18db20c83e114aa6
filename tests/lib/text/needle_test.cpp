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
