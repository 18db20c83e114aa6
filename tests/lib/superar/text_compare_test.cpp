/*
 * Checks the two text comparisons used for sorting, each giving kTextBefore, kTextsEqual or
 * kTextAfter. CompareTexts compares ordinally and folds case and accents unless cased is set. With
 * its third argument true it gives the same results as CompareNatural, so every natural row is
 * checked through both functions.
 */
#include <gtest/gtest.h>

#include "lib/superar/sort.h"

namespace plevorin {
namespace {

TEST(CompareTexts, OrdinalAndFolded) {
  struct Row {
    const char* a;
    const char* b;
    bool cased;
    int expected;
  };
  // Folding changes the order as well as equality. "a_" follows "ab" when folded but precedes it
  // when cased, and "zebra" comes before "Émile" when folded. When cased, lower case sorts after
  // upper case.
  const Row rows[] = {
      {"", "", false, kTextsEqual},          {"a", "", false, kTextAfter},
      {"", "a", false, kTextBefore},         {"abc", "ABC", false, kTextsEqual},
      {"abc", "ABC", true, kTextAfter},      {"a_", "ab", false, kTextAfter},
      {"a_", "ab", true, kTextBefore},       {"élan", "ÉLAN", false, kTextsEqual},
      {"élan", "ÉLAN", true, kTextAfter},    {"zebra", "Émile", false, kTextBefore},
      {"ab", "abc", false, kTextBefore},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
    EXPECT_EQ(CompareTexts(row.a, row.b, false, row.cased), row.expected);
  }
}

TEST(CompareNatural, DigitRunsCompareAsNumbers) {
  struct Row {
    const char* a;
    const char* b;
    bool cased;
    int expected;
  };
  // Leading zeros do not count, so "a007" equals "a7" and "a000" equals "a0". Digits sort before
  // letters, and a text that is a prefix of another comes first.
  const Row rows[] = {
      {"file9", "file10", false, kTextBefore}, {"a007", "a7", false, kTextsEqual},
      {"1", "a", false, kTextBefore},          {"a", "1", false, kTextAfter},
      {"x2y", "X2Y", false, kTextsEqual},      {"x2y", "X2Y", true, kTextAfter},
      {"a10b", "a10", false, kTextAfter},      {"a000", "a0", false, kTextsEqual},
      {"12", "9", false, kTextAfter},          {"", "", false, kTextsEqual},
      {"", "0", false, kTextBefore},           {"b1", "a2", false, kTextAfter},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
    EXPECT_EQ(CompareNatural(row.a, row.b, row.cased), row.expected);
    EXPECT_EQ(CompareTexts(row.a, row.b, true, row.cased), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
