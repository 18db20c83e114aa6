/*
 * Checks CharacterReferenceAt, which reads an HTML character reference at a given byte and returns
 * its code point and byte length, or nothing. Names match with exact case and need a closing
 * semicolon. Numbers may be decimal or hexadecimal with either x, need the semicolon too, and must
 * have at least one digit. Zero, a surrogate, a value past the last code point or a number too
 * long to fit is still read but yields U+FFFD. The windows-1252 row shows one number mapped to a
 * different code point.
 */
#include "lib/text/html_entities.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(CharacterReferenceAt, NamedAndNumericReferences) {
  // A codePoint of 0 marks rows where no reference is expected, so only has_value is checked
  // there. The "zero" row expects U+FFFD instead.
  struct {
    const char* name;
    std::string_view text;
    std::size_t at;
    char32_t codePoint;  // 0: no reference there
    std::size_t length;
  } const cases[] = {
      {"empty text", "", 0, 0, 0},
      {"not at an ampersand", "a&amp;", 0, 0, 0},
      {"markup character", "&amp;", 0, U'&', 5},
      {"in the middle", "AT&amp;T", 2, U'&', 5},
      {"no-break space", "&nbsp;x", 0, 0xA0, 6},
      {"Latin-1 name, exact case", "&Eacute;", 0, 0xC9, 8},
      {"lower-case twin", "&eacute;", 0, 0xE9, 8},
      {"wrong case is no name", "&EACUTE;", 0, 0, 0},
      {"typographic", "&hellip;", 0, 0x2026, 8},
      {"last of the Latin-1 names", "&yuml;", 0, 0xFF, 6},
      {"unknown name", "&bogus;", 0, 0, 0},
      {"name without semicolon", "&amp and", 0, 0, 0},
      {"bare ampersand", "& ", 0, 0, 0},
      {"empty name", "&;", 0, 0, 0},
      {"decimal", "&#233;", 0, 0xE9, 6},
      {"decimal with zeros", "&#0039;", 0, U'\'', 7},
      {"hexadecimal", "&#xE9;", 0, 0xE9, 6},
      {"hexadecimal, capital X", "&#X2014;", 0, 0x2014, 8},
      {"windows-1252 number", "&#146;", 0, 0x2019, 6},
      {"number without semicolon", "&#233 ", 0, 0, 0},
      {"no digits", "&#;", 0, 0, 0},
      {"no hex digits", "&#x;", 0, 0, 0},
      {"zero", "&#0;", 0, 0xFFFD, 4},
      {"surrogate", "&#xD800;", 0, 0xFFFD, 8},
      {"beyond the last code point", "&#x110000;", 0, 0xFFFD, 10},
      {"a very long number", "&#99999999999999999999;", 0, 0xFFFD, 23},
      {"last code point", "&#x10FFFF;", 0, 0x10FFFF, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CharacterReference> found = CharacterReferenceAt(c.text, c.at);
    if (c.codePoint == 0) {
      EXPECT_FALSE(found.has_value());
      continue;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(static_cast<std::uint32_t>(found->codePoint),
              static_cast<std::uint32_t>(c.codePoint));
    EXPECT_EQ(found->length, c.length);
  }
}

}  // namespace
}  // namespace plevorin
