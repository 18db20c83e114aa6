/*
 * Tests the trimming and entity helpers: TrimSpaces with its flag bits, TrimBlanks, trimming of
 * no-break spaces, decoding of the six quote entities, and NbspTrim. Two randomized tests compare
 * one-pass functions against references built from ReplaceAll and ReplaceRun. Texts are built from
 * pieces that cut, glue and nest entities, so edge cases arise often. HasQuoteEntity is checked to
 * be true exactly where decoding changes the text.
 */
#include "lib/text/normalise.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lib/text/replace.h"

namespace plevorin {
namespace {

// From the rows, flag 1 trims the start, 2 trims the end and 4 collapses each inner run of blanks
// to one space; 7 does all three. Tab, CR, LF and byte 0x01 all count as blanks at the ends.
TEST(TrimSpaces, FlagsCombine) {
  struct Row {
    const char* text;
    int flags;
    const char* expected;
  };
  const Row rows[] = {
      {"", 7, ""},
      {"  a   b  ", 7, "a b"},
      {"  a   b  ", 1, "a   b  "},
      {"  a   b  ", 2, "  a   b"},
      {"  a   b  ", 4, " a b "},
      {"\t\r\na\x01", 3, "a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flags);
    EXPECT_EQ(TrimSpaces(row.text, row.flags), row.expected);
  }
  EXPECT_EQ(TrimBlanks(" \n x y \t"), "x y");
}

// Blanks and no-break space characters, in any mix at either end; one inside stays, and a
// lone lead byte of one is not taken for it.
TEST(TrimBlanksAndNoBreakSpacesView, BothEndsInAnyMix) {
  struct Row {
    const char* text;
    const char* expected;
  };
  // "\xC2\xA0" is one no-break space and trims to empty; in "\xC2 a \xA0" the stray bytes at the
  // ends are not one, so nothing is trimmed.
  const Row rows[] = {
      {"", ""},
      {"\xC2\xA0", ""},
      {" \xC2\xA0 \xC2\xA0...\xC2\xA0\t", "..."},
      {"a\xC2\xA0" "b", "a\xC2\xA0" "b"},
      {"\xC2 a \xA0", "\xC2 a \xA0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(TrimBlanksAndNoBreakSpacesView(row.text), row.expected);
  }
}

// Decoding is a single step: "&amp;quot;" stays as written, because "&amp;" is not decoded first
// to make a new "&quot;".
TEST(DecodeQuoteEntities, SixFormsWithExactCase) {
  EXPECT_EQ(DecodeQuoteEntities("&#034;a&#34;b&quot;c&#039;d&#39;e&apos;"), "\"a\"b\"c'd'e'");
  EXPECT_EQ(DecodeQuoteEntities("&QUOT;"), "&QUOT;");
  EXPECT_EQ(DecodeQuoteEntities("&amp;quot;"), "&amp;quot;");
  EXPECT_EQ(DecodeQuoteEntities("&nbsp;"), "&nbsp;");
}

// The one-pass decoding must give what replacing each entity in turn everywhere gives, also
// where entities are cut, nested in one another or glued together.
TEST(DecodeQuoteEntities, AgreesWithOneReplacePassPerEntity) {
  // Applies each of the six entities in turn with ReplaceAll across the whole text; the one-pass
  // decoder must give the same result.
  const auto reference = [](std::string text) {
    for (const auto& [entity, quote] :
         {std::pair{"&#034;", "\""}, std::pair{"&#34;", "\""}, std::pair{"&quot;", "\""},
          std::pair{"&#039;", "'"}, std::pair{"&#39;", "'"}, std::pair{"&apos;", "'"}}) {
      text = ReplaceAll(entity, quote, text);
    }
    return text;
  };
  // Fragments such as "&", "#" and "quot" mix with whole entities, so entities come out cut, glued
  // or nested.
  static const char* const pieces[] = {"&", "#", "0", "3", "4", "9", ";", "quot", "apos",
                                       "&#34;", "&#039;", "&quot;", "&apos;", "\"", "'", "x"};
  std::mt19937 random(2718);
  std::uniform_int_distribution<std::size_t> count(0, 14);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (std::size_t n = count(random); n > 0; --n) text += pieces[pick(random)];
    SCOPED_TRACE(text);
    const std::string decoded = reference(text);
    ASSERT_EQ(DecodeQuoteEntities(text), decoded);
    ASSERT_EQ(HasQuoteEntity(text), decoded != text);
  }
}

TEST(HasQuoteEntity, TrueExactlyWhereDecodingChangesTheText) {
  struct Row {
    const char* name;
    const char* text;
    bool has;
  };
  const Row rows[] = {
      {"empty", "", false},
      {"no ampersand", "Nurse \"Kate\"", false},
      {"other entities", "&amp; &nbsp; &lt;", false},
      {"wrong case", "&QUOT; &Apos;", false},
      {"cut entity", "&#03", false},
      {"at the start", "&quot;a", true},
      {"in the middle", "a &#39;b", true},
      {"at the end", "a&apos;", true},
      {"after a lone ampersand", "a & b&#034;", true},
      {"three-digit form", "&#034;", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(HasQuoteEntity(row.text), row.has);
    EXPECT_EQ(HasQuoteEntity(row.text), DecodeQuoteEntities(row.text) != row.text);
  }
}

// Only the first "&nbsp;" is taken off the start, and an end one only if it is the first
// occurrence left, which is why "x&nbsp;&nbsp;" stays whole. Blanks are then trimmed.
TEST(NbspTrim, OneEntityAtEachEnd) {
  struct Row {
    const char* text;
    const char* expected;
  };
  const Row rows[] = {
      {"", ""},
      {"&nbsp;Bob&nbsp;", "Bob"},
      {"&nbsp;&nbsp;x", "&nbsp;x"},
      {"x&nbsp;&nbsp;", "x&nbsp;&nbsp;"},
      {"&nbsp;", ""},
      {" a&nbsp;b ", "a&nbsp;b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(NbspTrim(row.text), row.expected);
  }
}

// The direct trimming must give what the two anchored replacements followed by TrimBlanks give.
TEST(NbspTrim, AgreesWithAnchoredReplacements) {
  // Anchor 1 replaces the first match only if it starts the text, and anchor 2 only if it ends it.
  // For "&nbsp;Bob&nbsp;" this gives " Bob&nbsp;", then " Bob ", then "Bob".
  const auto reference = [](std::string_view text) {
    ReplaceT replace;
    ReplaceInit(replace);
    replace.anchor = 1;
    std::string trimmed = ReplaceRun(replace, "&nbsp;", " ", text);
    replace.anchor = 2;
    trimmed = ReplaceRun(replace, "&nbsp;", " ", trimmed);
    return TrimBlanks(trimmed);
  };
  // "&nbsp" and "&NBSP;" check that cut entities and entities in another case are left alone.
  static const char* const pieces[] = {"&nbsp;", "&nbsp", "&", "nbsp;", ";", " ", "\t", "x",
                                       "&NBSP;"};
  std::mt19937 random(31);
  std::uniform_int_distribution<std::size_t> count(0, 8);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (std::size_t n = count(random); n > 0; --n) text += pieces[pick(random)];
    SCOPED_TRACE(text);
    ASSERT_EQ(NbspTrim(text), reference(text));
  }
}

}  // namespace
}  // namespace plevorin
