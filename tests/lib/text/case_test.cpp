#include "lib/text/case.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(CaseText, LowerUpperSwapKeepLength) {
  struct Row {
    const char* name;
    const char* text;
    const char* lower;
    const char* upper;
    const char* swapped;
  };
  const Row rows[] = {
      {"empty", "", "", "", ""},
      {"ascii", "aB1-z", "ab1-z", "AB1-Z", "Ab1-Z"},
      {"latin", "Émile ß", "émile ß", "ÉMILE ß", "éMILE ß"},
      {"greek", "Σοφία", "σοφία", "ΣΟΦΊΑ", "σΟΦΊΑ"},
      {"cyrillic", "Привет", "привет", "ПРИВЕТ", "пРИВЕТ"},
      {"different length forms stay", "İı", "İı", "İı", "İı"},
      {"invalid bytes pass", "a\xC3(\xFF", "a\xC3(\xFF", "A\xC3(\xFF", "A\xC3(\xFF"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LowerCaseText(row.text), row.lower);
    EXPECT_EQ(UpperCaseText(row.text), row.upper);
    EXPECT_EQ(SwapCaseText(row.text), row.swapped);
  }
}

TEST(ChangeCase, Modes) {
  struct Row {
    const char* text;
    int mode;
    const char* expected;
  };
  const Row rows[] = {
      {"", 212, ""},
      {"MiXed", 0, "MiXed"},
      {"MiXed", 1, "mixed"},
      {"MiXed", 2, "MIXED"},
      {"MiXed", 3, "mIxED"},
      {"[[role]]", 20, "[[role]]"},
      {"writer", 20, "Writer"},
      {"élan", 20, "Élan"},
      {"\u201cPilot\u201d", 20, "\u201cPilot\u201d"},
      {"aBC dEF", 21, "Abc def"},
      {"anne-MARIE smith", 212, "Anne-Marie Smith"},
      {"josé maría", 212, "José María"},
      {"o'neil d`arc", 212, "O'neil D`arc"},
      {"a b", 202, "A B"},
      {"ab CD", 999, "Ab Cd"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " mode " + std::to_string(row.mode));
    EXPECT_EQ(ChangeCase(row.text, row.mode), row.expected);
  }
}

TEST(ChangeCase, Mode21KeepsFirst256BytesWithoutSplittingACharacter) {
  EXPECT_EQ(ChangeCase(std::string(300, 'A'), 21), "A" + std::string(255, 'a'));
  const std::string text = std::string(255, 'x') + "é";
  EXPECT_EQ(ChangeCase(text, 21), "X" + std::string(254, 'x'));
}

TEST(ChangeCase, RandomKeepsLettersAndLength) {
  const std::string out = ChangeCase("abcXYZ", 4);
  EXPECT_EQ(LowerCaseText(out), "abcxyz");
}

TEST(CaseText, HasLetterAndFoldCase) {
  EXPECT_FALSE(HasLetter("12 -"));
  EXPECT_TRUE(HasLetter("1a"));
  EXPECT_TRUE(HasLetter("\u201c"));
  EXPECT_EQ(FoldCase("AbÉ", false), "abé");
  EXPECT_EQ(FoldCase("AbÉ", true), "AbÉ");
  EXPECT_EQ(UpperChar('q'), 'Q');
  EXPECT_EQ(LowerChar('Q'), 'q');
  EXPECT_EQ(UpperChar('\xE9'), '\xE9');
}

}  // namespace
}  // namespace plevorin
