/*
 * Checks the UTF-8 case helpers: whole-text lower, upper and swap, the ChangeCase modes,
 * case-blind comparison and the single-byte helpers. Each conversion keeps the byte length. A
 * character whose other case has a different encoded length is left alone, and bytes that are not
 * valid UTF-8 pass through unchanged. EqualsIgnoringCase is checked on chosen rows and on every
 * pair built from small pieces against comparing LowerCaseText copies, so both must fold the same
 * way.
 */
#include "lib/text/case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plevorin {
namespace {

// In the "different length forms" row, both characters would change byte length when cased, so all
// three conversions leave them as they are. The invalid row shows that ASCII letters still change
// around bad bytes.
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

// kUpperFirst leaves text alone when its first character is not a letter, as with "[[role]]" or a
// quotation mark. kLowerThenUpperWordStarts lowers everything, then raises letters after blanks
// and hyphens but not after apostrophes or backquotes. An unknown mode such as 999 behaves the
// same way.
TEST(ChangeCase, Modes) {
  struct Row {
    const char* text;
    int mode;
    const char* expected;
  };
  const Row rows[] = {
      {"", change_case::kLowerThenUpperWordStarts, ""},
      {"MiXed", change_case::kUnchanged, "MiXed"},
      {"MiXed", change_case::kLower, "mixed"},
      {"MiXed", change_case::kUpper, "MIXED"},
      {"MiXed", change_case::kSwap, "mIxED"},
      {"[[role]]", change_case::kUpperFirst, "[[role]]"},
      {"writer", change_case::kUpperFirst, "Writer"},
      {"élan", change_case::kUpperFirst, "Élan"},
      {"\u201cPilot\u201d", change_case::kUpperFirst, "\u201cPilot\u201d"},
      {"aBC dEF", change_case::kUpperFirstLowerRest, "Abc def"},
      {"anne-MARIE smith", change_case::kLowerThenUpperWordStarts, "Anne-Marie Smith"},
      {"josé maría", change_case::kLowerThenUpperWordStarts, "José María"},
      {"o'neil d`arc", change_case::kLowerThenUpperWordStarts, "O'neil D`arc"},
      {"a b", change_case::kUpperWordStarts, "A B"},
      {"ab CD", 999, "Ab Cd"},  // any other mode
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " mode " + std::to_string(row.mode));
    EXPECT_EQ(ChangeCase(row.text, row.mode), row.expected);
  }
}

// kUpperFirstLowerRest keeps at most 256 bytes, so 300 'A's give 256 bytes. When the cut would
// split a character, the whole character goes: 255 'x' plus a two-byte letter gives 255 bytes.
TEST(ChangeCase, UpperFirstLowerRestKeepsFirst256BytesWithoutSplittingACharacter) {
  EXPECT_EQ(ChangeCase(std::string(300, 'A'), change_case::kUpperFirstLowerRest),
            "A" + std::string(255, 'a'));
  const std::string text = std::string(255, 'x') + "é";
  EXPECT_EQ(ChangeCase(text, change_case::kUpperFirstLowerRest), "X" + std::string(254, 'x'));
}

// The random result cannot be predicted, so only the letters are checked, after lowering.
TEST(ChangeCase, RandomKeepsLettersAndLength) {
  const std::string out = ChangeCase("abcXYZ", change_case::kRandom);
  EXPECT_EQ(LowerCaseText(out), "abcxyz");
}

// Each row is tried both ways round and against comparing lowered copies, so a change to either
// function that breaks their agreement fails here. Zero bytes compare like any other byte, and the
// explicit string_view length lets a row hold them.
TEST(EqualsIgnoringCase, FoldsAsLowerCaseText) {
  struct Row {
    const char* name;
    std::string_view a;
    std::string_view b;
    bool equal;
  };
  const Row rows[] = {
      {"both empty", "", "", true},
      {"one empty", "", "a", false},
      {"same text", "cast", "cast", true},
      {"ascii case differs", "Cast", "cAST", true},
      {"different letters", "cast", "cost", false},
      {"different lengths", "cast", "casts", false},
      {"non-letters exact", "a-1", "a_1", false},
      {"latin letter", "Émile", "éMILE", true},
      {"multi-byte after ascii prefix", "abcΣ", "ABCσ", true},
      {"ascii differs before multi-byte", "abdΣ", "ABCσ", false},
      {"multi-byte differs after equal ones", "éa", "éb", false},
      {"supplementary plane letter", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true},
      {"forms of different length stay apart", "ı", "I", false},
      {"kelvin sign is not k", "\xE2\x84\xAA", "k", false},
      {"invalid bytes compare as they are", "a\xC3(", "A\xC3(", true},
      {"invalid byte against ascii", "\xC3", "C", false},
      {"invalid byte then a letter", "\xC3\xC3\xA9", "\xC3\xC3\x89", true},
      {"zero bytes", std::string_view("a\0B", 3), std::string_view("A\0b", 3), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EqualsIgnoringCase(row.a, row.b), row.equal);
    EXPECT_EQ(EqualsIgnoringCase(row.b, row.a), row.equal);
    EXPECT_EQ(EqualsIgnoringCase(row.a, row.b), LowerCaseText(row.a) == LowerCaseText(row.b));
  }
}

// Every pair of texts built from pieces that fold, do not fold, or are not UTF-8 at all.
TEST(EqualsIgnoringCase, AgreesWithComparingLoweredCopies) {
  // The pieces mix letters with one-, two- and four-byte cases, characters whose case forms differ
  // in length, lone lead and continuation bytes, and a non-letter. The texts are the empty one,
  // each piece and each ordered pair, 1 + 17 + 289 = 307 texts and so 94,249 comparisons. ASSERT
  // stops at the first mismatch.
  const char* const pieces[] = {"a", "A", "é", "É", "σ", "Σ", "ς", "İ", "i", "ı",
                                "\xC3", "\xA9", "\x89", "\xFF", "𐐀", "𐐨", "-"};
  std::vector<std::string> texts = {""};
  for (const char* first : pieces) {
    texts.emplace_back(first);
    for (const char* second : pieces) texts.push_back(std::string(first) + second);
  }
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      ASSERT_EQ(EqualsIgnoringCase(a, b), LowerCaseText(a) == LowerCaseText(b))
          << "'" << a << "' and '" << b << "'";
    }
  }
}

// HasLetter is true for a multi-byte quotation mark. FoldCase lowers only when its flag is false.
// UpperChar and LowerChar change only ASCII letters, so a byte above 127 comes back unchanged.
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
