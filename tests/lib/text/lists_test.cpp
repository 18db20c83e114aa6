/*
 * Checks the separated-list helpers: finding an item's 1-based index, finding an item's spelling
 * in a list, counting fields and removing items. Case is ignored unless the flag asks for it, and
 * a separator may be longer than one byte.
 */
#include "lib/text/lists.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

// 0 means not found. An empty item, an empty list or an empty separator each give 0 in these rows.
TEST(ListIndexOf, OneBasedAndEmptyArguments) {
  struct Row {
    const char* item;
    const char* list;
    const char* separator;
    bool caseSensitive;
    int expected;
  };
  const Row rows[] = {
      {"b", "a,b,c", ",", false, 2}, {"d", "a,b,c", ",", false, 0}, {"", "a,,c", ",", false, 0},
      {"a", "", ",", false, 0},      {"a", "a", "", false, 0},      {"B", "a,b", ",", false, 2},
      {"B", "a,b", ",", true, 0},    {"c", "a^^c", "^^", false, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.item) + " in " + row.list);
    EXPECT_EQ(ListIndexOf(row.item, row.list, row.separator, row.caseSensitive), row.expected);
  }
}

// With one key, the list's own spelling is returned. A key holding separators is tried item by
// item, and the first item found comes back as written in the key, which is why the result is
// "person" and not "Person".
TEST(FindListItem, ReturnsTheListSpellingOrTheFirstKeyItemFound) {
  EXPECT_EQ(FindListItem("cast", "Name,Cast,Person", ","), "Cast");
  EXPECT_EQ(FindListItem("cast", "Name,Cast,Person", ",", true), "");
  EXPECT_EQ(FindListItem("x", "a,b", ","), "");
  EXPECT_EQ(FindListItem("Zed,PERSON,Name", "Name,Cast,Person", ","), "person");
  EXPECT_EQ(FindListItem("Zed,PERSON", "Name,Cast,Person", ",", true), "");
}

// Empty text has no fields, while each separator adds one, empty fields included. RemoveListItem
// drops every match and the empty fields too. With case sensitivity on, only the exact "b" goes.
TEST(FieldCountAndRemoveListItem, Basics) {
  EXPECT_EQ(FieldCount("", ","), 0);
  EXPECT_EQ(FieldCount("a", ","), 1);
  EXPECT_EQ(FieldCount("a,,b", ","), 3);
  EXPECT_EQ(RemoveListItem("b", "a,B,,c,b", ","), "a,c");
  EXPECT_EQ(RemoveListItem("b", "a,B,,c,b", ",", true), "a,B,c");
  EXPECT_EQ(RemoveListItem("a", "a", ","), "");
}

}  // namespace
}  // namespace plevorin
