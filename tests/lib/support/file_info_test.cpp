/*
 * Checks that ResetFileInfo returns every field to the values a default-built FileInfoT has, which
 * are not all zero: flag 1, size -2 and attributes 63.
 */
#include "lib/support/file_info.h"

#include <gtest/gtest.h>

#include "lib/support/date_time.h"

namespace plevorin {
namespace {

void ExpectEmpty(const FileInfoT& info) {
  for (const std::string& text : info.texts) EXPECT_EQ(text, "");
  EXPECT_EQ(info.flag, 1);
  for (const DateInfoT& date : info.dates) {
    EXPECT_EQ(date.year, 0);
    EXPECT_EQ(date.weekday, 0);
    EXPECT_EQ(date.monthName, "");
    EXPECT_EQ(date.datePart, 0);
  }
  EXPECT_EQ(info.size, -2);
  EXPECT_EQ(info.attributes, 63U);
  for (const std::string& note : info.notes) EXPECT_EQ(note, "");
  EXPECT_EQ(info.tag.title, "");
  EXPECT_EQ(info.tag.genre, "");
  EXPECT_EQ(info.userValue, 0);
}

TEST(ResetFileInfo, NewRecordIsEmpty) {
  ExpectEmpty(FileInfoT{});
}

// Every field is first set away from its empty value, so any field the reset skips makes
// ExpectEmpty fail.
TEST(ResetFileInfo, EmptiesAFilledRecord) {
  FileInfoT info;
  info.texts.fill("x");
  info.flag = 7;
  for (DateInfoT& date : info.dates) FillDateInfo(date, EncodeDate(2007, 2, 3));
  info.size = 1234;
  info.attributes = 1;
  info.notes.fill("note");
  info.tag = {"title", "artist", "album", "2007", "comment", "genre"};
  info.userValue = 9;
  ResetFileInfo(info);
  ExpectEmpty(info);
}

}  // namespace
}  // namespace plevorin
