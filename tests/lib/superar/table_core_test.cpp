/*
 * Checks the basic operations of the record table: growing it, reading and writing cells by record
 * and field number, the capacity rules and original numbering. Records are numbered from 1, and
 * record 0 stands for the last record on reads and writes. SetCellText, which takes no record
 * number, writes to the last record. Each cell keeps separate text, integer and real values.
 * Record or field numbers out of range read as empty instead of failing.
 */
#include "lib/superar/table_core.h"

#include <gtest/gtest.h>

#include "lib/superar/catalogue.h"

namespace plevorin {
namespace {

class TableCore : public ::testing::Test {
 protected:
  void SetUp() override { ResetTable(table, 0); }
  ArrayOfFiles table;
};

TEST_F(TableCore, WriteToRecordZeroOfAnEmptyTableChangesNothing) {
  // With no records there is no last record, so writes to record 0 are ignored and the count stays
  // 0.
  SetCell(table, 0, 0, std::string("x"));
  EXPECT_EQ(table.count, 0);
  SetCellText(table, 0, "x");
  EXPECT_EQ(table.count, 0);
  EXPECT_EQ(GetCellText(table, 0, 0, false), "");
}

TEST_F(TableCore, WriteBeyondCountGrowsTheTable) {
  AppendRecord(table);
  AppendRecord(table);
  // Writing record 5 while the count is 2 appends records 3 and 4 empty, and each gets an original
  // number equal to its position.
  SetCell(table, 5, 0, std::string("five"));
  EXPECT_EQ(table.count, 5);
  for (std::int32_t r : {3, 4}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(GetCellText(table, r, 0, false), "");
    EXPECT_EQ(GetCellText(table, r, 52, false), "");
    EXPECT_EQ(table.records[static_cast<std::size_t>(r)].originalNo, r);
  }
  EXPECT_EQ(GetCellText(table, 5, 0, false), "five");
}

TEST_F(TableCore, RecordNumbersAndFieldIdsOutOfRangeRead0) {
  AppendRecord(table);
  SetCellText(table, 56, "Cast");
  AppendRecord(table);
  SetCellText(table, 56, "Crew");
  // Record 0 reads the last record, Crew. Record 3 beyond the count, record -1, field 106 and
  // field -1 all read empty, and a write to field -1 is ignored.
  EXPECT_EQ(GetCellText(table, 0, 56, false), "Crew");
  EXPECT_EQ(GetCellText(table, 1, 56, false), "Cast");
  EXPECT_EQ(GetCellText(table, 3, 56, false), "");
  EXPECT_EQ(GetCellText(table, -1, 56, false), "");
  EXPECT_EQ(GetCellText(table, 1, 106, false), "");
  EXPECT_EQ(GetCellText(table, 1, -1, false), "");
  SetCell(table, 1, -1, std::string("ignored"));
  EXPECT_EQ(table.count, 2);
}

TEST_F(TableCore, CellMembersAreIndependent) {
  AppendRecord(table);
  SetCellText(table, 59, "7");
  // The three setters fill separate members of the same cell, so the text 7 survives the later
  // integer and real writes.
  SetCell(table, 1, 59, std::int64_t{42});
  SetCell(table, 1, 59, DateValue{3.5});
  EXPECT_EQ(GetCellText(table, 1, 59, false), "7");
  const DataRecT& record = table.records[1];
  EXPECT_EQ(GetCellInteger(table, record, 59, 1), 42);
  EXPECT_EQ(GetCellReal(table, record, 59), 3.5);
}

TEST_F(TableCore, UnsupportedValuesAreDroppedButTheCellArrayGrows) {
  AppendRecord(table);
  // A double, a bool and EmptyValue are not stored, yet the cell array still grows to 22 entries
  // to cover field 20. Writing field 70 grows it to 81, and a write to a lower field leaves the
  // size as it is.
  SetCell(table, 1, 20, 2.5);
  SetCell(table, 1, 20, true);
  SetCell(table, 1, 20, EmptyValue{});
  EXPECT_EQ(GetCellText(table, 1, 20, false), "");
  EXPECT_EQ(table.records[1].texts.size(), 22);
  SetCell(table, 1, 70, std::string("x"));
  EXPECT_EQ(table.records[1].texts.size(), 81);
  SetCell(table, 1, 3, std::string("y"));
  EXPECT_EQ(table.records[1].texts.size(), 81);
}

TEST_F(TableCore, OriginalNumbersRestartAfterClear) {
  for (int i = 0; i < 3; ++i) AppendRecord(table);
  // ClearTable restarts numbering, so the records appended after it get original numbers 1 to 3
  // again, which field 88 also reports.
  ClearTable(table);
  for (int i = 0; i < 3; ++i) AppendRecord(table);
  for (std::int32_t r = 1; r <= 3; ++r) EXPECT_EQ(table.records[static_cast<std::size_t>(r)].originalNo, r);
  EXPECT_EQ(GetCellText(table, 2, 88, false), "2");
}

TEST_F(TableCore, CapacityGrowthRule) {
  // Capacity gets a spare margin on top of slot 0. One record gives 1 + 1 + 50 slots, and 400
  // records give 1 + 400 + 110. A smaller request never shrinks it, and TrimCapacity cuts it to
  // the count plus slot 0.
  EnsureCapacity(table, 1, false);
  EXPECT_EQ(table.records.size(), 1u + 1 + 50);
  table.count = 400;
  EnsureCapacity(table, 400, false);
  EXPECT_EQ(table.records.size(), 1u + 400 + 110);
  EnsureCapacity(table, 30, true);  // count is larger: nothing happens
  EXPECT_EQ(table.records.size(), 511u);
  table.count = 3;
  TrimCapacity(table);
  EXPECT_EQ(table.records.size(), 4u);

  ArrayOfFiles exact;
  // A size passed to ResetTable reserves exactly that many slots plus slot 0, with no spare margin
  // and a count of 0.
  ResetTable(exact, 20);
  EXPECT_EQ(exact.records.size(), 21u);
  EXPECT_EQ(exact.count, 0);
}

TEST_F(TableCore, AppendRecordTextMarksOrigin) {
  // An origin argument of 0 is stored on the record as origin 3. The negative argument still
  // appends its text normally.
  AppendRecordText(table, "word", 0);
  AppendRecordText(table, "neg", -4);
  EXPECT_EQ(GetFirstFieldText(table, 1), "word");
  EXPECT_EQ(GetFirstFieldText(table, 2), "neg");
  EXPECT_EQ(table.records[1].origin, 3);
}

TEST_F(TableCore, StoredTextIsAViewOfTheCell) {
  AppendRecordText(table, "Alice", 0);
  // The view points into the cell storage inside the record object and is not a copy. It therefore
  // stays valid only while that record is not changed or moved.
  const std::string_view view = StoredText(table.records[1], 0);
  EXPECT_EQ(view, "Alice");
  EXPECT_EQ(view.data(), StoredText(table.records[1], 0).data());
  const char* const record = reinterpret_cast<const char*>(&table.records[1]);
  EXPECT_TRUE(view.data() >= record && view.data() < record + sizeof(DataRecT));
}

}  // namespace
}  // namespace plevorin
