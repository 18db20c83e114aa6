/*
 * Checks the cells that the table computes when read rather than stores. The fixture's SetUp
 * resets the table and appends one record, so each test starts with an empty record 1. Each test
 * then fills stored cells through SetCell or Store and reads a computed field through GetCellText,
 * either plain or formatted. The expected values follow changes to stored cells, to table settings
 * such as digit grouping and the group and compare fields, and to the file info attached to the
 * record.
 */
#include "lib/superar/computed_fields.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"
#include "lib/support/file_info.h"

namespace plevorin {
namespace {

class ComputedFields : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTable(table, 0);
    AppendRecord(table);
  }
  // Reads record 1 only. The formatted form is the display text, which for integers adds
  // apostrophe digit grouping.
  std::string Text(std::int32_t field, bool formatted = false) {
    return GetCellText(table, 1, field, formatted);
  }
  void Store(std::int32_t field, std::string text) { SetCell(table, 1, field, std::move(text)); }
  ArrayOfFiles table;
};

TEST_F(ComputedFields, DigitGroupingOnlyWhenFormatted) {
  struct Row {
    std::int64_t value;
    const char* plain;
    const char* grouped;
  };
  // Grouping goes in threes from the right and never puts a mark after the minus sign: -123456
  // becomes -123'456, while 123 and -2 are too short to group.
  const Row rows[] = {{1234567, "1234567", "1'234'567"}, {123, "123", "123"}, {-2, "-2", "-2"},
                      {-123456, "-123456", "-123'456"},  {1000, "1000", "1'000"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.plain);
    SetCell(table, 1, 71, row.value);
    EXPECT_EQ(Text(71), row.plain);
    EXPECT_EQ(Text(71, true), row.grouped);
  }
  // With grouping turned off for the field, the formatted read of the last stored value, 1000,
  // falls back to plain digits.
  table.fields[71].grouped = false;
  EXPECT_EQ(Text(71, true), "1000");
}

TEST_F(ComputedFields, RecordFlagsAndNumbers) {
  AppendRecord(table);
  // Field 96 follows the included flag of record 1: it reads "i" while the flag is set and is
  // empty once it is cleared.
  EXPECT_EQ(Text(96), "i");
  table.records[1].included = false;
  EXPECT_EQ(Text(96), "");
  EXPECT_EQ(GetCellText(table, 2, 69, false), "2");
  // Record 0 reads the same as the last record, here record 2.
  EXPECT_EQ(GetCellText(table, 0, 69, false), "2");
  EXPECT_EQ(Text(82), "-2");
  EXPECT_EQ(Text(88), "1");
  const std::string random = Text(72);
  // Field 72 gives either 0 or 1, so the test accepts both instead of one fixed value.
  EXPECT_TRUE(random == "0" || random == "1");
}

TEST_F(ComputedFields, OriginalNumberTravelsWithTheRecord) {
  SetCell(table, 1, 0, std::string("b"));
  AppendRecordText(table, "a", 0);
  // After sorting on field 0, "a" moves to record 1. Field 88 still gives its original number 2,
  // while field 69 gives its new position 1.
  SetSortOrderAndSort(table, "data");
  EXPECT_EQ(GetCellText(table, 1, 0, false), "a");
  EXPECT_EQ(GetCellText(table, 1, 88, false), "2");
  EXPECT_EQ(GetCellText(table, 1, 69, false), "1");
}

TEST_F(ComputedFields, TextsDerivedFromStoredFields) {
  Store(54, "ab07c12");
  Store(55, "x");
  Store(53, "b,a,,c");
  // Field 75 reverses the text of field 54 character by character, so ab07c12 becomes 21c70ba.
  EXPECT_EQ(Text(75), "21c70ba");
  EXPECT_EQ(Text(85), "x");
  EXPECT_EQ(Text(86), "7");
  EXPECT_EQ(Text(87), "");
  EXPECT_EQ(Text(89), "0");
  EXPECT_EQ(Text(99), "b");
  EXPECT_EQ(Text(76), "7");
  EXPECT_EQ(Text(79), "6");
  EXPECT_EQ(Text(91), "3");
  // Field 90 sorts the words of field 54 in natural order, ignoring case, and joins them with
  // commas, so 9 comes before 10.
  Store(54, "b a, 10 9");
  EXPECT_EQ(Text(90), "9,10,a,b");
  Store(54, "[]");
  EXPECT_EQ(Text(99), "a");
}

TEST_F(ComputedFields, GroupLetterOfTheGroupField) {
  struct Row {
    const char* name;
    const char* letter;
  };
  // Field 100 takes the first letter of field 0 in upper case and keeps its accent. A leading
  // digit gives "0", other symbols give "!" and an empty name gives "-".
  const Row rows[] = {{"émile", "É"}, {"9 lives", "0"}, {"(x)", "!"}, {"", "-"}, {"bob", "B"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Store(0, row.name);
    EXPECT_EQ(Text(100), row.letter);
  }
  table.groupField = 100;  // names itself: reads its own cell instead of recursing
  EXPECT_EQ(Text(100), "-");
}

TEST_F(ComputedFields, CompareMark) {
  // Field 94 compares fields 53 and 61. It is empty when they are equal, "x" when they differ only
  // in case, and "X" when they differ otherwise.
  Store(53, "Name");
  Store(61, "Name");
  EXPECT_EQ(Text(94), "");
  Store(61, "NAME");
  EXPECT_EQ(Text(94), "x");
  Store(61, "Other");
  EXPECT_EQ(Text(94), "X");
  // Pointing compare field A at field 94 itself leaves the result as "X".
  table.compareFieldA = 94;
  EXPECT_EQ(Text(94), "X");
}

TEST_F(ComputedFields, PathFields) {
  // Field 61 holds a path relative to the folder in field 52 and reads back only its last part.
  // Fields 92 and 93 rebuild the full folder and the full path.
  Store(52, "c:\\music\\");
  Store(61, "rock\\song.mp3");
  EXPECT_EQ(Text(61), "song.mp3");
  EXPECT_EQ(Text(92), "c:\\music\\rock\\");
  EXPECT_EQ(Text(93), "c:\\music\\rock\\song.mp3");
  EXPECT_EQ(Text(97), "music");
  EXPECT_EQ(Text(95), "M");  // same root, folder missing on this machine

  // With field 61 empty, the name comes from field 53 and the folder is field 52 as stored. Field
  // 95 then reads empty.
  Store(61, "");
  Store(53, "plain.txt");
  EXPECT_EQ(Text(61), "plain.txt");
  EXPECT_EQ(Text(92), "c:\\music\\");
  EXPECT_EQ(Text(95), "");
}

TEST_F(ComputedFields, DatesAndTimesReadFormatted) {
  FileInfoT info;
  ResetFileInfo(info);
  // A date part of 45000 with a time part of 0.5 is expected to read as 2023-03-15 and 12:00:00:0.
  info.dates[0].datePart = 45000;
  info.dates[0].timePart = 0.5;
  info.size = 1234567;
  table.records[1].info = std::make_unique<FileInfoT>(info);
  EXPECT_EQ(Text(70), "2023-03-15");
  EXPECT_EQ(Text(83), "12:00:00:0");
  EXPECT_EQ(Text(82, true), "1'234'567");
  EXPECT_EQ(Text(101), "1899-12-30");
  SetCell(table, 1, 20, DateValue{45000.25});
  // A fraction of 0.25 of a day formats as 06:00:00:0 in the time form.
  EXPECT_EQ(DateTimeText(45000.25, fkTime), "06:00:00:0");
}

}  // namespace
}  // namespace plevorin
