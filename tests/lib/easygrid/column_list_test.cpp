/*
 * Tests the helpers over a ColumnList of ColDataT definitions, where hidden definitions stay in
 * the list but are skipped when counting display positions. Columns builds a list from signed
 * field ids and Ids reads it back in the same form, so expected lists stay compact.
 * ColumnAtDisplay and FindColumn answer with 1-based list indexes and 0 for none, while display
 * positions count from 0.
 */
#include "lib/easygrid/column_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace plevorin {
namespace {

// Definitions by field id; a negative id stands for a hidden column of that field.
ColumnList Columns(std::initializer_list<int> ids) {
  ColumnList columns;
  for (int id : ids) {
    ColDataT c;
    // The sign only marks visibility, so field 0 can only be written as a visible column.
    c.FieldId = id < 0 ? -id : id;
    c.Visible = id >= 0;
    // A width text per field lets VisibleWidthSpecs' output show which columns were joined and in
    // what order.
    c.WidthSpec = "w" + std::to_string(c.FieldId);
    columns.push_back(c);
  }
  return columns;
}

std::vector<int> Ids(const ColumnList& columns) {
  std::vector<int> ids;
  // Reverses the sign convention of Columns, so a list built from ids reads back equal to those
  // ids.
  for (const ColDataT& c : columns) ids.push_back(c.Visible ? c.FieldId : -c.FieldId);
  return ids;
}

TEST(ColumnList, DisplayPositionsCountOnlyVisibleDefinitions) {
  // The binder's start-up set: three hidden defaults, then the five cast columns.
  const ColumnList columns = Columns({-96, -69, -88, 56, 59, 0, 51, 52});
  EXPECT_EQ(VisibleColumnCount(columns), 5);
  // Display 0 is the first visible entry: field 56, at list index 4 after three hidden ones.
  // Displays 5 and -1 lie outside the five visible columns and give 0.
  EXPECT_EQ(ColumnAtDisplay(columns, 0), 4);
  EXPECT_EQ(ColumnAtDisplay(columns, 2), 6);
  EXPECT_EQ(ColumnAtDisplay(columns, 4), 8);
  EXPECT_EQ(ColumnAtDisplay(columns, 5), 0);
  EXPECT_EQ(ColumnAtDisplay(columns, -1), 0);
  EXPECT_EQ(FindColumn(columns, 0), 6);
  // FindColumn also searches hidden definitions: field 88 is hidden yet found at index 3.
  EXPECT_EQ(FindColumn(columns, 88), 3);
  EXPECT_EQ(FindColumn(columns, 7), 0);
  EXPECT_EQ(VisibleWidthSpecs(columns), "w56,w59,w0,w51,w52");
  // With no visible column the joined text is empty.
  EXPECT_EQ(VisibleWidthSpecs(Columns({-1, -2})), "");
}

TEST(ColumnList, MoveFollowsTheGridsOwnMove) {
  struct Row {
    const char* name;
    std::initializer_list<int> before;
    int from;
    int to;
    std::vector<int> after;
  };
  // Positions skip hidden columns. In {1, 2, -5, 3}, position 2 is field 3, and field 1 moved
  // there lands right after it, so the hidden 5 stays behind 2. Moving left puts the column before
  // the target, as in the "left past hidden ones" row.
  const Row rows[] = {
      {"right", {1, 2, 3, 4}, 0, 2, {2, 3, 1, 4}},
      {"left", {1, 2, 3, 4}, 2, 0, {3, 1, 2, 4}},
      {"to the end", {1, 2, 3, 4}, 1, 3, {1, 3, 4, 2}},
      {"right past a hidden one", {1, 2, -5, 3}, 0, 2, {2, -5, 3, 1}},
      {"right onto the one after a hidden", {1, -5, 2, 3}, 0, 1, {-5, 2, 1, 3}},
      {"left past hidden ones", {-7, 1, -5, 2, 3}, 2, 0, {-7, 3, 1, -5, 2}},
      {"from a position without a column", {1, 2, -3}, 2, 0, {1, 2, -3}},
      {"to a position without a column", {1, 2, -3}, 0, 2, {1, 2, -3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ColumnList columns = Columns(row.before);
    const bool moved = MoveDisplayedColumn(columns, row.from, row.to);
    // moved must be true exactly when the order changed, so a refused move has to leave the list
    // untouched.
    EXPECT_EQ(moved, row.after != Ids(Columns(row.before)));
    EXPECT_EQ(Ids(columns), row.after);
  }
}

TEST(ColumnList, DeleteAndInsertKeepTheirBounds) {
  ColumnList columns = Columns({1, 2, 3});
  // Indexes are 1-based: 0 and one past the end are refused and change nothing.
  EXPECT_FALSE(DeleteColumnAt(columns, 0));
  EXPECT_FALSE(DeleteColumnAt(columns, 4));
  EXPECT_TRUE(DeleteColumnAt(columns, 2));
  EXPECT_EQ(Ids(columns), (std::vector<int>{1, 3}));
  // An index past the end appends; index 1 inserts at the front.
  InsertColumnAt(columns, 9, Columns({4})[0]);
  InsertColumnAt(columns, 1, Columns({5})[0]);
  EXPECT_EQ(Ids(columns), (std::vector<int>{5, 1, 3, 4}));
}

// The text says "displayable" only when both the record count and the column count are positive.
TEST(NoDataText, DisplayableOnlyWithRecordsAndColumns) {
  EXPECT_EQ(NoDataText(0, 0), "No Data");
  EXPECT_EQ(NoDataText(300, 0), "No Data");
  EXPECT_EQ(NoDataText(0, 8), "No Data");
  EXPECT_EQ(NoDataText(300, 8), "No Data displayable");
}

}  // namespace
}  // namespace plevorin
