/*
 * Checks the UTF-8-aware reshaping helpers by running table rows through each one, with a trace
 * naming any failing row. The rows share one rule: a complete multi-byte sequence is handled as
 * one character. A byte that does not begin a complete sequence counts as a character of its own.
 * Further rows fix how enclosure stripping treats case and how group letters fall back to marks.
 */
#include "lib/support/reshape.h"

#include <gtest/gtest.h>

#include "lib/text/char_set.h"

namespace plevorin {
namespace {

// One case for a helper that maps one text to another; name serves only as the trace label.
struct TextRow {
  const char* name;
  const char* text;
  const char* expected;
};

// Characters move, not bytes, so "a", a two-byte sequence and "b" come back as "b", the same two
// bytes in order, then "a". The last two rows show that broken input is reversed byte by byte,
// which swaps the bytes of a truncated sequence.
TEST(ReverseText, KeepsMultiByteCharactersWhole) {
  const TextRow rows[] = {
      {"empty", "", ""},
      {"ascii", "abc", "cba"},
      {"two-byte",
       "a\xC3\xA9"
       "b",
       "b\xC3\xA9"
       "a"},
      {"three-byte",
       "\xE2\x82\xAC"
       "1",
       "1\xE2\x82\xAC"},
      {"four-byte", "a\xF0\x9F\x98\x80",
       "\xF0\x9F\x98\x80"
       "a"},
      {"invalid lead byte alone", "\xC3x", "x\xC3"},
      {"truncated sequence byte by byte", "\xE2\x82", "\x82\xE2"},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReverseText(row.text), row.expected);
  }
}

// Characters compare by code point, so an ASCII byte beats any multi-byte character. A stray
// continuation byte stands as its own one-byte character and can be the result.
TEST(SmallestChar, SmallestWholeCharacter) {
  const TextRow rows[] = {
      {"empty", "", ""},
      {"ascii", "bca", "a"},
      {"ascii before multi-byte", "\xC3\xA9z", "z"},
      {"multi-byte by code point", "\xC3\xA9\xC3\xA0", "\xC3\xA0"},
      {"invalid byte is a character", "\xC3\xA9\x80", "\x80"},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SmallestChar(row.text), row.expected);
  }
}

// A continuation byte left over after a complete sequence is dropped alone. A lone lead byte at
// the end is removed as one character.
TEST(DropLastChar, DropsTheWholeLastCharacter) {
  const TextRow rows[] = {
      {"empty", "", ""},
      {"one byte", "a", ""},
      {"ascii", "abc", "ab"},
      {"two-byte", "a\xC3\xA9", "a"},
      {"three-byte", "a\xE2\x82\xAC", "a"},
      {"four-byte only", "\xF0\x9F\x98\x80", ""},
      {"stray continuation byte", "\xC3\xA9\xA9", "\xC3\xA9"},
      {"lone lead byte", "a\xC3", "a"},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DropLastChar(row.text), row.expected);
  }
}

// The result follows the text's order, not the set's: "a1-b2" with the set of "21" gives "12". An
// empty set keeps nothing.
TEST(KeepSetChars, KeepsMembersInOrder) {
  EXPECT_EQ(KeepSetChars("", CharSet::Of("a")), "");
  EXPECT_EQ(KeepSetChars("a1-b2", CharSet::Of("21")), "12");
  EXPECT_EQ(KeepSetChars("abc", CharSet()), "");
}

// Letters and digits are kept even when the extra set lacks them, and multi-byte letters count as
// letters. The parentheses in the second call go.
TEST(KeepCharsOf, AddsLettersAndDigits) {
  EXPECT_EQ(KeepCharsOf("a1-b 2!", CharSet::Of("-")), "a1-b2");
  EXPECT_EQ(KeepCharsOf("(\xC3\xA9t\xC3\xA9)", CharSet()), "\xC3\xA9t\xC3\xA9");
}

// Text is cut only when it both begins with the prefix and ends with the suffix and is long enough
// to hold both, so "[" with prefix and suffix "[" stays. A suffix of "e" stands for the prefix,
// and the tags compare without case.
TEST(StripEnclosure, StripsOnlyAWholeEnclosure) {
  struct Row {
    const char* name;
    const char* text;
    const char* prefix;
    const char* suffix;
    const char* expected;
  };
  const Row rows[] = {
      {"empty", "", "[", "]", ""},
      {"no prefix", "x]", "[", "]", "x]"},
      {"no suffix", "[x", "[", "]", "[x"},
      {"brackets", "[x]", "[", "]", "x"},
      {"nothing between", "[]", "[", "]", ""},
      {"too short for both", "[", "[", "[", "["},
      {"e means the prefix", "'x'", "'", "e", "x"},
      {"case ignored", "<B>bold</b>", "<b>", "</B>", "bold"},
      {"empty prefix and suffix", "abc", "", "", "abc"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(StripEnclosure(row.text, row.prefix, row.suffix), row.expected);
  }
}

// The first character comes back upper-cased if it is a letter. A digit gives the mark, empty text
// gives "-", and anything else gives "!". An uncased multi-byte letter is returned unchanged and a
// multi-byte symbol gives "!". An invalid lead byte counts as a single-byte letter.
TEST(GroupLetter, UpperLetterDigitMarkOrBang) {
  struct Row {
    const char* name;
    const char* text;
    const char* mark;
    const char* expected;
  };
  const Row rows[] = {
      {"empty", "", "0", "-"},
      {"lower letter", "apple", "0", "A"},
      {"upper letter", "Zed", "0", "Z"},
      {"digit", "9lives", "0", "0"},
      {"digit with another mark", "5x", "#", "#"},
      {"parenthesis", "(x)", "0", "!"},
      {"space", " a", "0", "!"},
      {"accented letter", "\xC3\xA9lan", "0", "\xC3\x89"},
      {"accented capital", "\xC3\x89lan", "0", "\xC3\x89"},
      {"uncased letter", "\xE5\xAD\x97", "0", "\xE5\xAD\x97"},
      {"multi-byte symbol",
       "\xE2\x82\xAC"
       "uro",
       "0", "!"},
      {"invalid byte is a single-byte letter", "\xC3x", "0", "\xC3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GroupLetter(row.text, row.mark), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
