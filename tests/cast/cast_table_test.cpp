/*
 * Checks that PrepareCastTable empties a table and sets it up so that column captions work as sort
 * keys and texts compare naturally.
 */
#include "cast/cast_table.h"

#include <gtest/gtest.h>

#include "cast/cast_fields.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

// Cells are written to row 0 right after AppendRecord, while Names reads rows 1 to count.
void AddPerson(ArrayOfFiles& table, std::string_view section, std::string_view name) {
  AppendRecord(table);
  SetCell(table, 0, kCastSectionField, std::string(section));
  SetCell(table, 0, kCastNameField, std::string(name));
}

std::vector<std::string> Names(const ArrayOfFiles& table) {
  std::vector<std::string> names;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    names.push_back(GetCellText(table, r, kCastNameField, false));
  }
  return names;
}

TEST(PrepareCastTable, EmptiesTheTable) {
  ArrayOfFiles table;
  PrepareCastTable(table);
  AddPerson(table, "Cast", "Ann");
  PrepareCastTable(table);
  EXPECT_EQ(table.count, 0);
}

TEST(PrepareCastTable, ColumnCaptionsAreSortAliasesAndTextsCompareNaturally) {
  ArrayOfFiles table;
  PrepareCastTable(table);
  AddPerson(table, "Crew", "Extra 10");
  AddPerson(table, "Cast", "Extra 2");
  AddPerson(table, "Crew", "Extra 9");
  SetSortOrderAndSort(table, "section^cast");
  // Extra 9 comes before Extra 10 here, which a plain character comparison would reverse, because
  // '1' sorts before '9'.
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Extra 2", "Extra 9", "Extra 10"}));
  SetSortOrderAndSort(table, "orig#");
  // orig# restores the order in which the records were added.
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Extra 10", "Extra 2", "Extra 9"}));
}

}  // namespace
}  // namespace plevorin
