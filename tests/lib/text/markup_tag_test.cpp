/*
 * Table-driven tests of the tag helpers. TagEnd finds where a tag ends, TagName and IsTagName read
 * and compare tag names, AttributeValue pulls one attribute's value out of a tag's text, and
 * HasClass and ListsClass check class tokens. Each row runs under SCOPED_TRACE, so a failure names
 * its case. The class test also runs ListsClass on the value AttributeValue extracts and checks
 * that it agrees with HasClass.
 */
#include "lib/text/markup_tag.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

// Lets the rows write npos for "no end found" without the std::string_view qualifier.
constexpr std::size_t npos = std::string_view::npos;

// The expected end is one past the closing '>': in "<td>x" the bracket is at index 3, so 4. A
// quote opens a value only after '=', with blanks allowed between, so in "<a b\"c>d\">" the quote
// is text and the '>' at index 6 gives 7. An unclosed quote leaves no end, so npos.
TEST(TagEnd, QuotedValuesMayHoldTheBracket) {
  struct {
    const char* name;
    std::string_view markup;
    std::size_t end;
  } const cases[] = {
      {"plain tag", "<td>x", 4},
      {"no end", "<td class=x", npos},
      {"bracket in double quotes", "<a title=\"a>b\">x", 15},
      {"bracket in single quotes", "<a title='a>b'>x", 15},
      {"quote not after equals is text", "<a b\"c>d\">", 7},
      {"unclosed quote", "<a title=\"a>b", npos},
      {"blanks between equals and quote", "<a t = \">\">", 11},
      {"quote right after a quoted value is text", "<a b=\"x\"'>'>", 10},
      {"quote after blanks at the tag's start is text", "< \"x>\"", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TagEnd(c.markup, 0), c.end);
  }
}

// TagName keeps the name's case as written and skips a leading '/'; a comment or a bare '<' yields
// an empty name.
TEST(TagName, StartEndAndStray) {
  EXPECT_EQ(TagName("<td class=x>"), "td");
  EXPECT_EQ(TagName("</TD>"), "TD");
  EXPECT_EQ(TagName("<h5>"), "h5");
  EXPECT_EQ(TagName("<!-- x -->"), "");
  EXPECT_EQ(TagName("<"), "");
  EXPECT_TRUE(IsTagName("TD", "td"));
  EXPECT_TRUE(IsTagName("H5", "h5"));
  // The whole name is compared, so a prefix such as "a" of "abbr" does not match.
  EXPECT_FALSE(IsTagName("a", "abbr"));
  // '1' is 0x31 and '\x11' differs from it only in that bit, so case must be folded for letters
  // alone.
  EXPECT_FALSE(IsTagName("Q1", "q\x11"));  // a digit keeps its bit 0x20
  EXPECT_FALSE(IsTagName("li", "ul"));
  EXPECT_TRUE(IsEndTag("</a>"));
  EXPECT_FALSE(IsEndTag("<a>"));
}

// nullopt means the attribute is absent, while an empty value means the name stands without '='.
// Names match ignoring case, and text inside another attribute's quoted value is never read as a
// name.
TEST(AttributeValue, QuotedUnquotedAndGlued) {
  struct {
    const char* name;
    std::string_view tag;
    std::string_view attribute;
    std::optional<std::string_view> value;
  } const cases[] = {
      {"double quotes", "<a href=\"/name/nm1/\">", "href", "/name/nm1/"},
      {"single quotes", "<a href='/name/nm1/'>", "href", "/name/nm1/"},
      {"unquoted", "<td class=blackcatheader>", "class", "blackcatheader"},
      {"name ignoring case", "<A HREF=\"x\">", "href", "x"},
      {"missing", "<a class=\"x\">", "href", std::nullopt},
      {"no value", "<td nowrap class=x>", "nowrap", ""},
      {"blanks around equals", "<a href = \"x\" >", "href", "x"},
      {"glued after a quoted value, as lines glued together leave it",
       "<a href=\"#\"class=\"toggle-episodes\">", "class", "toggle-episodes"},
      {"the name inside another value is no attribute", "<a title=\"href=x\" id=y>", "href",
       std::nullopt},
      {"self-closing", "<img alt=\"Ann\"/>", "alt", "Ann"},
      {"later of two", "<a id=\"a\" class=\"b c\">", "class", "b c"},
      {"a stray quote is passed over", "<a \" class=\"x\">", "class", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AttributeValue(c.tag, c.attribute), c.value);
  }
}

// Class names are compared as whole blank-separated tokens with exact case, so "nm" is not found
// in "nmx" or "name-credits...", and an empty name never matches.
TEST(HasClass, WholeTokensWithExactCase) {
  struct {
    const char* name;
    std::string_view tag;
    std::string_view className;
    bool has;
  } const cases[] = {
      {"no class attribute", "<td>", "nm", false},
      {"only class", "<td class=\"nm\">", "nm", true},
      {"one of several", "<table class=\"simpleTable simpleCreditsTable\">", "simpleCreditsTable",
       true},
      {"part of a longer class", "<td class=\"nmx\">", "nm", false},
      {"part of a hyphenated class", "<a class=\"name-credits--title-text-big\">",
       "name-credits--title-text", false},
      {"other case", "<td class=\"NM\">", "nm", false},
      {"later occurrence is whole", "<td class=\"nmx nm\">", "nm", true},
      {"empty name", "<td class=\"\">", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HasClass(c.tag, c.className), c.has);
    // value_or("") makes a tag without a class attribute an empty list, which must agree with
    // HasClass giving false.
    EXPECT_EQ(ListsClass(AttributeValue(c.tag, "class").value_or(""), c.className), c.has);
  }
}

}  // namespace
}  // namespace plevorin
