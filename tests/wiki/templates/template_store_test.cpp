/*
 * Checks TemplateList. By default it holds the 18 rows of kDefaultTemplates in order, indexed from
 * 1, and rows outside 1 to RowCount read as empty. FindTemplateRow matches keys ignoring case but
 * not spacing and gives 0 when none match. SetValue changes an existing row and reports false for
 * an unknown key. A list built from other rows keeps duplicate keys, finding the first, and AddRow
 * appends at the end.
 */
#include "wiki/templates/template_store.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(TemplateStore, ListStartsWithTheDefaultsInOrder) {
  const TemplateList list;
  ASSERT_EQ(list.RowCount(), 18);
  EXPECT_EQ(list.RowKey(1), "Table start");
  EXPECT_EQ(list.RowKey(9), "Row end");
  EXPECT_EQ(list.RowValue(9), "\"\"");
  EXPECT_EQ(list.RowKey(18), "External link end");
  for (std::int32_t row = 1; row <= 18; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(list.RowKey(row), kDefaultTemplates[static_cast<std::size_t>(row - 1)].key);
  }
}

TEST(TemplateStore, RowsOutsideTheListReadEmpty) {
  const TemplateList list;
  EXPECT_EQ(list.RowKey(0), "");
  EXPECT_EQ(list.RowValue(19), "");
}

TEST(TemplateStore, FindIgnoresCaseButNotSpaces) {
  const TemplateList list;
  struct {
    const char* key;
    std::int32_t row;
  } const cases[] = {
      {"table start", 1},    {"TABLE START", 1},        {"Table start", 1},
      {"table  start", 0},   {"table start ", 0},       {"", 0},
      {"cell quote end", 8}, {"external link end", 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(FindTemplateRow(list, c.key), c.row);
  }
}

TEST(TemplateStore, SetValueChangesTheRowThatIsRead) {
  TemplateList list;
  EXPECT_TRUE(list.SetValue("ROW END", "\"<!-- -->\"$"));
  EXPECT_EQ(list.RowValue(9), "\"<!-- -->\"$");
  // An unknown key adds no row, so the count stays 18.
  EXPECT_FALSE(list.SetValue("row ending", "x"));
  EXPECT_EQ(list.RowCount(), 18);
}

TEST(TemplateStore, ListFromOtherRowsAndAddedRows) {
  const TemplateDefault rows[] = {{"Header start", "x"}, {"header start", "y"}};
  TemplateList list(rows);
  ASSERT_EQ(list.RowCount(), 2);
  // Both rows match 'HEADER START', and the first one is found.
  EXPECT_EQ(FindTemplateRow(list, "HEADER START"), 1);
  list.AddRow("Cast list item", "* name");
  EXPECT_EQ(list.RowCount(), 3);
  EXPECT_EQ(FindTemplateRow(list, "cast list item"), 3);
  EXPECT_EQ(list.RowValue(3), "* name");
}

}  // namespace
}  // namespace plevorin
