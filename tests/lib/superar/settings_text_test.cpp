/*
 * Checks how settings text is read into table records and written back. ReadSettingsText accepts
 * whole texts split by CR LF or one line per call. State kept between calls lets a quoted
 * multi-line value span several calls. Each section becomes a header record with kind "[]", a
 * lower-case name and a number. Each key, bare flag or comment line becomes a record of its own
 * under the current section. ParseSettingsLine is checked on its own for the syntax of one line,
 * and field 98 is checked as the text that writes a record back.
 */
#include "lib/superar/settings_text.h"

#include <gtest/gtest.h>

#include "lib/superar/catalogue.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

class SettingsText : public ::testing::Test {
 protected:
  void SetUp() override { ResetTable(table, 0); }
  std::string Field(std::int32_t record, std::int32_t field) {
    return GetCellText(table, record, field, false);
  }
  ArrayOfFiles table;
};

TEST_F(SettingsText, FirstKeyOpensTheOptionsSection) {
  ReadSettingsText(table, "a=1");
  // A key read before any section header first opens an Options section as record 1, so the key
  // itself lands in record 2.
  ASSERT_EQ(table.count, 2);
  // In a section record, field 54 holds "[]", field 58 the lower-cased name, field 59 the section
  // number and field 55 the header line as written back.
  EXPECT_EQ(Field(1, 54), "[]");
  EXPECT_EQ(Field(1, 58), "options");
  EXPECT_EQ(Field(1, 59), "1");
  EXPECT_EQ(Field(1, 55), "[Options]");
  EXPECT_EQ(Field(2, 0), "a");
  EXPECT_EQ(Field(2, 53), "1");
  EXPECT_EQ(Field(2, 56), "options");
  EXPECT_EQ(Field(2, 55), "a=1");
}

TEST_F(SettingsText, ReadingAKeyAgainUpdatesItAndKeepsItsComment) {
  ReadSettingsText(table, "A=1 // first");
  // Keys match regardless of case, so "a=2" updates the record made for "A" instead of adding a
  // record. Field 51 holds the key as written last, and the comment stays until a line ending in
  // an empty "//" clears it.
  ReadSettingsText(table, "a=2");
  ASSERT_EQ(table.count, 2);
  EXPECT_EQ(Field(2, 53), "2");
  EXPECT_EQ(Field(2, 51), "a");
  EXPECT_EQ(Field(2, 57), "first");
  ReadSettingsText(table, "a=3 //");
  EXPECT_EQ(Field(2, 57), "");
}

TEST_F(SettingsText, SectionsGetNumbersInOrderOfFirstAppearance) {
  // The Options section, opened by a=1, gets number 1 and Sec gets number 2. The later [Options]
  // header reuses number 1 without adding a record, so the table holds 5 records.
  ReadSettingsText(table, "a=1\r\n[Sec] // remark\r\nb=2\r\n[Options]\r\nc=3");
  EXPECT_EQ(Field(3, 54), "[]");
  EXPECT_EQ(Field(3, 58), "sec");
  EXPECT_EQ(Field(3, 59), "2");
  EXPECT_EQ(Field(3, 57), "remark");
  EXPECT_EQ(Field(4, 0), "b");
  EXPECT_EQ(Field(4, 59), "2");
  ASSERT_EQ(table.count, 5);
  EXPECT_EQ(Field(5, 0), "c");
  EXPECT_EQ(Field(5, 59), "1");
}

TEST_F(SettingsText, MultiLineValues) {
  // A key ending in "=" followed by a lone quote line starts a multi-line value that runs to the
  // next lone quote. The lines are joined with CR LF, field 52 keeps a lower-cased copy, and field
  // 54 marks the kind with two quotes.
  for (const char* line : {"text=", "\"", "x", "Y", "\"", "after=1"}) ReadSettingsText(table, line);
  EXPECT_EQ(Field(2, 0), "text");
  EXPECT_EQ(Field(2, 53), "x\r\nY");
  EXPECT_EQ(Field(2, 52), "x\r\ny");
  EXPECT_EQ(Field(2, 54), "\"\"");
  EXPECT_EQ(Field(3, 0), "after");
}

TEST_F(SettingsText, KeyWithEqualsAtTheEndButNoValue) {
  // Without a following quote line, "text=" is an empty value of no special kind, and the next
  // line is read as its own key.
  ReadSettingsText(table, "text=\r\nb=3");
  EXPECT_EQ(Field(2, 0), "text");
  EXPECT_EQ(Field(2, 53), "");
  EXPECT_EQ(Field(2, 54), "");
  EXPECT_EQ(Field(3, 0), "b");
  EXPECT_EQ(Field(3, 53), "3");
}

TEST_F(SettingsText, EmptyMultiLineValueDoesNotSwallowTheNextLines) {
  // Two quote lines in a row close the value at once, which leaves it empty and lets b=3 become a
  // key.
  for (const char* line : {"text=", "\"", "\"", "b=3"}) ReadSettingsText(table, line);
  EXPECT_EQ(Field(2, 53), "");
  EXPECT_EQ(Field(3, 0), "b");
  EXPECT_EQ(Field(3, 53), "3");
}

TEST_F(SettingsText, EachCommentLineIsARecord) {
  // Comment lines are never merged the way keys are: the same comment twice gives two records,
  // each with an empty name. A whitespace-only line adds nothing.
  ReadSettingsText(table, "// note");
  ReadSettingsText(table, "// note");
  ASSERT_EQ(table.count, 3);
  EXPECT_EQ(Field(2, 57), "note");
  EXPECT_EQ(Field(3, 57), "note");
  EXPECT_EQ(Field(3, 0), "");
  ReadSettingsText(table, "   ");
  EXPECT_EQ(table.count, 3);
}

TEST(ParseSettingsLine, Syntax) {
  struct Row {
    const char* line;
    bool holds;
    const char* key;
    const char* value;
    const char* kind;
    const char* section;
    const char* comment;
    bool blankComment;
  };
  // Quotes are removed wherever they appear in a key or value. Only the first "=" splits the key
  // from the value. "//" starts a comment only after whitespace, and exactly one space after it is
  // dropped, so "//  two" keeps " two". Inner brackets in a section name are removed and the ends
  // trimmed. An empty line or a lone quote holds nothing. The blank flag tells an empty "//"
  // comment apart from no comment at all.
  const Row rows[] = {
      {"", false, "", "", "", "", "", false},
      {"  key = \"quoted value\"  ", true, "key", "quoted value", "", "", "", false},
      {"\"k\"ey=v=w", true, "key", "v=w", "", "", "", false},
      {"flag", true, "flag", "", "", "", "", false},
      {"multi=", true, "multi", "", "\"\"", "", "", false},
      {"[ My [Sec] ]", true, "", "", "[]", "My Sec", "", false},
      {"a=1 //  two", true, "a", "1", "", "", " two", false},
      {"a=1 //", true, "a", "1", "", "", "", true},
      {"a=1//x", true, "a", "1//x", "", "", "", false},
      {"//whole line", true, "", "", "", "", "whole line", false},
      {"\"", false, "", "", "", "", "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    std::string key, value, kind, section, comment;
    bool blank = false;
    EXPECT_EQ(ParseSettingsLine(row.line, key, value, kind, section, comment, blank), row.holds);
    EXPECT_EQ(key, row.key);
    EXPECT_EQ(value, row.value);
    EXPECT_EQ(kind, row.kind);
    EXPECT_EQ(section, row.section);
    EXPECT_EQ(comment, row.comment);
    EXPECT_EQ(blank, row.blankComment);
  }
}

TEST_F(SettingsText, Field98WritesTheRecordBack) {
  // Field 98 quotes values that contain spaces, writes section names in lower case, writes a bare
  // flag with a trailing "=", and writes a multi-line value back as its quote lines joined by CR
  // LF.
  ReadSettingsText(table, "Name=John Doe // the boss\r\n[Sec]\r\nsolo\r\n// alone");
  EXPECT_EQ(Field(1, 98), "[options]");
  EXPECT_EQ(Field(2, 98), "Name=\"John Doe\" // the boss");
  EXPECT_EQ(Field(3, 98), "[sec]");
  EXPECT_EQ(Field(4, 98), "solo=");
  EXPECT_EQ(Field(5, 98), "// alone");
  for (const char* line : {"text=", "\"", "x", "\""}) ReadSettingsText(table, line);
  EXPECT_EQ(Field(6, 98), "text=\r\n\"\r\nx\r\n\"");
}

}  // namespace
}  // namespace plevorin
