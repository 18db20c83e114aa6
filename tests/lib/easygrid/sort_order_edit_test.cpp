/*
 * Tests EditSortOrder, which edits a sort order made of keys joined by a separator, each key
 * optionally led by "-" for descending. Replace makes the key the whole order and reverses it only
 * when it already is the whole order. Add reverses a key already in the list, or appends it at the
 * end. Keys match only as whole, case-sensitive entries; with an empty separator any occurrence
 * matches.
 */
#include "lib/easygrid/sort_order_edit.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(EditSortOrder, ReplaceSortsByTheKeyAloneAndReversesOnTheSecondClick) {
  struct Row {
    const char* name;
    const char* order;
    const char* key;
    const char* edited;
  };
  // Replace only reverses an order that is the key alone. Otherwise the result is the plain
  // ascending key, even where the key was descending among others.
  const Row rows[] = {
      {"empty order", "", "cast", "cast"},
      {"other order", "orig#", "cast", "cast"},
      {"the key alone", "cast", "cast", "-cast"},
      {"the key alone, descending", "-cast", "cast", "cast"},
      {"key among others", "section^cast", "cast", "cast"},
      {"key descending among others", "section^-cast", "cast", "cast"},
      {"part of a longer name is not the key", "castle", "cast", "cast"},
      {"exact case only", "Cast", "cast", "cast"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EditSortOrder(row.order, "^", row.key, SortKeyEdit::Replace), row.edited);
  }
}

TEST(EditSortOrder, AddAppendsAndReversesOnlyTheWholeKey) {
  struct Row {
    const char* name;
    const char* order;
    const char* key;
    const char* edited;
    const char* separator = "^";
  };
  // "-" counts as the descending sign only at the start of an entry. So "co-cast" is one other
  // key, and neither "castle" nor "broadcast" matches "cast".
  const Row rows[] = {
      {"absent key joins at the end", "-cast", "role", "-cast^role"},
      {"present key becomes descending", "-cast^role", "role", "-cast^-role"},
      {"descending key becomes ascending", "-cast^-role", "role", "-cast^role"},
      {"first key", "cast^role", "cast", "-cast^role"},
      {"first key descending", "-cast^role", "cast", "cast^role"},
      {"middle key", "section^cast^role", "cast", "section^-cast^role"},
      {"longer name holding the key is skipped", "castle^cast", "cast", "castle^-cast"},
      {"name ending in the key is skipped", "broadcast", "cast", "broadcast^cast"},
      {"a hyphenated name is another key", "co-cast", "cast", "co-cast^cast"},
      {"key behind a hyphenated name", "co-cast^-cast", "cast", "co-cast^cast"},
      {"longer separator", "section::cast", "cast", "section::-cast", "::"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EditSortOrder(row.order, row.separator, row.key, SortKeyEdit::Add), row.edited);
  }
}

TEST(EditSortOrder, EmptySeparatorMatchesAnyOccurrence) {
  // With no separator, the key found inside "castle" takes the sign at the front of the text, and
  // an absent key is appended with nothing between.
  EXPECT_EQ(EditSortOrder("castle", "", "cast", SortKeyEdit::Add), "-castle");
  EXPECT_EQ(EditSortOrder("role", "", "cast", SortKeyEdit::Add), "rolecast");
  EXPECT_EQ(EditSortOrder("-cast", "", "cast", SortKeyEdit::Replace), "cast");
}

// The sequence: sort by cast, reverse it, add role as a second key, then reverse role alone.
TEST(EditSortOrder, TheShiftClickSequenceOfTheCastList) {
  std::string order = "orig#";
  order = EditSortOrder(order, "^", "cast", SortKeyEdit::Replace);
  EXPECT_EQ(order, "cast");
  order = EditSortOrder(order, "^", "cast", SortKeyEdit::Replace);
  EXPECT_EQ(order, "-cast");
  order = EditSortOrder(order, "^", "role", SortKeyEdit::Add);
  EXPECT_EQ(order, "-cast^role");
  order = EditSortOrder(order, "^", "role", SortKeyEdit::Add);
  EXPECT_EQ(order, "-cast^-role");
}

}  // namespace
}  // namespace plevorin
