/*
 * Checks the fixed character classes and tables: only ASCII letters have case, every byte from 128
 * up is a caseless letter, and separators, file-name characters and vowels are byte sets.
 */
#include "lib/text/char_classes.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(CharClasses, AsciiLettersHaveCaseAndHighBytesAreCaselessLetters) {
  EXPECT_EQ(UpperLettersText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(LowerLettersText(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_TRUE(Letters().Contains('\xC3'));
  EXPECT_FALSE(UpperLetters().Contains('\xC3'));
  EXPECT_FALSE(Separators().Contains('\xA9'));
  // 52 ASCII letters plus all 128 high bytes.
  EXPECT_EQ(LettersText().size(), 52u + 128u);
}

TEST(CharClasses, SeparatorsAndWordSeparators) {
  struct Row {
    char c;
    bool separator;
    bool wordSeparator;
  };
  // Apostrophe and backquote separate but do not split words; the zero byte does both.
  const Row rows[] = {{' ', true, true},  {'-', true, true},  {'\'', true, false},
                      {'`', true, false}, {'\0', true, true}, {'7', false, false},
                      {'q', false, false}, {'\x92', false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(row.c)));
    EXPECT_EQ(Separators().Contains(row.c), row.separator);
    EXPECT_EQ(WordSeparators().Contains(row.c), row.wordSeparator);
  }
}

// The tables are indexed by byte value, and anything other than an ASCII letter maps to itself.
TEST(CharClasses, TablesMapOnlyAsciiLetters) {
  EXPECT_EQ(UpperTable()['a'], 'A');
  EXPECT_EQ(LowerTable()['Z'], 'z');
  EXPECT_EQ(UpperTable()['1'], '1');
  EXPECT_EQ(LowerTable()[0xC9], 0xC9);
}

TEST(CharClasses, FileNameCharsAndVowels) {
  // The nine reserved characters come first, followed by 32 more bytes, newline among them.
  EXPECT_EQ(InvalidFileNameText().size(), 9u + 32u);
  EXPECT_EQ(InvalidFileNameText().substr(0, 9), "/\\:*?\"<>|");
  EXPECT_FALSE(FileNameChars().Contains('?'));
  EXPECT_FALSE(FileNameChars().Contains('\n'));
  EXPECT_TRUE(FileNameChars().Contains('a'));
  EXPECT_TRUE(Vowels().Contains('E'));
  EXPECT_TRUE(Consonants().Contains('b'));
  EXPECT_FALSE(Consonants().Contains('u'));
}

}  // namespace
}  // namespace plevorin
