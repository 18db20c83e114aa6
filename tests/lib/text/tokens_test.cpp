/*
 * Tests cutting tokens off the front of a std::string changed in place. Each cut returns the token
 * and removes it together with its separator, so repeated calls walk the text. FirstToken reads
 * the same token without changing the text.
 */
#include "lib/text/tokens.h"

#include <gtest/gtest.h>

#include "lib/text/char_classes.h"

namespace plevorin {
namespace {

// With no separator found, or an empty separator, the whole text is the token and the text becomes
// empty.
TEST(CutFirst, CutsAndShortensInPlace) {
  struct Row {
    const char* name;
    const char* text;
    const char* separator;
    bool caseSensitive;
    const char* token;
    const char* rest;
  };
  const Row rows[] = {
      {"empty", "", "/", false, "", ""},
      {"no separator", "abc", "/", false, "abc", ""},
      {"empty separator", "abc", "", false, "abc", ""},
      {"first of several", "a/b/c", "/", false, "a", "b/c"},
      {"separator at start", "/a", "/", false, "", "a"},
      {"separator at end", "a/", "/", false, "a", ""},
      {"long separator ignoring case", "aXYb", "xy", false, "a", "b"},
      {"exact case", "aXYbxyc", "xy", true, "aXYb", "c"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string text = row.text;
    // FirstToken must leave the text unchanged, because CutFirst then works on the same text.
    EXPECT_EQ(FirstToken(text, row.separator, row.caseSensitive), row.token);
    EXPECT_EQ(CutFirst(text, row.separator, row.caseSensitive), row.token);
    EXPECT_EQ(text, row.rest);
  }
}

// A token that isn't a number, like "x", gives -1.
TEST(CutFirst, CommaAndNumbers) {
  std::string text = "12,x,-3";
  EXPECT_EQ(CutFirstInt(text, ","), 12);
  EXPECT_EQ(CutFirstInt(text, ","), -1);
  EXPECT_EQ(CutFirstInt(text, ","), -3);
  EXPECT_EQ(text, "");

  // Empty tokens are skipped, and "7px" yields its leading 7. With no non-empty token, the result
  // is 0 and the text is emptied.
  text = ",,,7px,8";
  EXPECT_EQ(CutFirstNonEmptyNumber(text), 7);
  EXPECT_EQ(text, "8");
  text = ",,";
  EXPECT_EQ(CutFirstNonEmptyNumber(text), 0);
  EXPECT_EQ(text, "");

  text = "a,b";
  EXPECT_EQ(CutFirstComma(text), "a");
  EXPECT_EQ(text, "b");
}

// The delimiter reports which set character ended the token. With none found, it is '\0', the rest
// is the token and the text is emptied.
TEST(CutAtCharSet, ReportsTheDelimiter) {
  std::string text = "key=value;x";
  char delimiter = 'q';
  EXPECT_EQ(CutAtCharSet(text, CharSet::Of("=;"), delimiter), "key");
  EXPECT_EQ(delimiter, '=');
  EXPECT_EQ(text, "value;x");
  EXPECT_EQ(CutAtCharSet(text, CharSet::Of("!"), delimiter), "value;x");
  EXPECT_EQ(delimiter, '\0');
  EXPECT_EQ(text, "");
}

// The result is the item as spelled in the list, with its one-based position. At equal positions,
// the item listed first wins. Empty items between separators are skipped, and no match gives ""
// and 0.
TEST(EarliestOfList, FirstOccurringItemWins) {
  struct Row {
    const char* name;
    const char* text;
    const char* list;
    const char* item;
    int position;
  };
  const Row rows[] = {
      {"none", "abc", "x|y", "", 0},
      {"earliest", "a-b+c", "+|-", "-", 2},
      {"equal position: listed first wins", "a--b", "-|--", "-", 2},
      {"equal position other order", "a--b", "--|-", "--", 2},
      {"ignores case, spelled as listed", "xAby", "Q|AB", "AB", 2},
      {"empty items skipped", "a,b", "||,", ",", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EarliestOfList(row.text, row.list, "|"), (StringAndCountT{row.item, row.position}));
  }
  // The fourth argument makes the match case-exact, so "ab" is not found in "xAby".
  EXPECT_EQ(EarliestOfList("xAby", "ab", "|", true).count, 0);
}

// Split by "aaa", the list holds ";" and ", ". The earliest, ", " at 4, cuts "one" off. The last
// call finds no item and takes the rest.
TEST(CutAtFirstOfList, RemovesThroughTheItem) {
  std::string text = "one, two;three";
  EXPECT_EQ(CutAtFirstOfList(text, ";aaa, ", "aaa"), "one");
  EXPECT_EQ(text, "two;three");
  EXPECT_EQ(CutAtFirstOfList(text, ";aaa, ", "aaa"), "two");
  EXPECT_EQ(CutAtFirstOfList(text, ";aaa, ", "aaa"), "three");
  EXPECT_EQ(text, "");
}

// The space inside the quotes doesn't split, and the token keeps its quote marks.
TEST(CutFirstOutsideQuotes, KeepsQuotedStretchesWhole) {
  std::string text = "x \"a b\" y";
  EXPECT_EQ(CutFirstOutsideQuotes(text, ' ', "\"", "-q7-"), "x");
  EXPECT_EQ(CutFirstOutsideQuotes(text, ' ', "\"", "-q7-"), "\"a b\"");
  EXPECT_EQ(CutFirstOutsideQuotes(text, ' ', "\"", "-q7-"), "y");
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace plevorin
