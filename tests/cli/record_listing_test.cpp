/*
 * Tests the record listings: RecordsAsTsv and RecordsAsJson print each record of an ArrayOfFiles
 * table under the columns Section, SectionNumber, Cast, URL and Role. RowListText joins text rows.
 * The fixture empties the table before each test and fills it through AppendRecord and SetCell.
 * Each test compares the whole output string.
 */
#include "cli/record_listing.h"

#include <gtest/gtest.h>

#include "lib/superar/catalogue.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

class RecordListing : public ::testing::Test {
 protected:
  // Empties the table so that every test starts with no records.
  void SetUp() override { ResetTable(table, 0); }

  // Fills cells 56, 59, 0, 51 and 52, which the listings print as Section, SectionNumber, Cast,
  // URL and Role. The expected outputs show two calls give two records in call order.
  void Add(const std::string& section, const std::string& number, const std::string& name,
           const std::string& url, const std::string& role) {
    AppendRecord(table);
    SetCell(table, 0, 56, section);
    SetCell(table, 0, 59, number);
    SetCell(table, 0, 0, name);
    SetCell(table, 0, 51, url);
    SetCell(table, 0, 52, role);
  }

  ArrayOfFiles table;
};

TEST_F(RecordListing, EmptyTable) {
  // An empty table still prints the TSV header line, while JSON prints an empty array.
  EXPECT_EQ(RecordsAsTsv(table), "Section\tSectionNumber\tCast\tURL\tRole\n");
  EXPECT_EQ(RecordsAsJson(table), "[]\n");
}

// Tab, backslash, line feed and carriage return become \t, \\, \n and \r, so each record stays on
// one line. Empty fields stay empty.
TEST_F(RecordListing, TsvEscapesSeparators) {
  Add("Cast", "1", "Ann\tLee", "u", "a\\b\nc\rd");
  Add("Crew", "2", "Bo", "", "");
  EXPECT_EQ(RecordsAsTsv(table),
            "Section\tSectionNumber\tCast\tURL\tRole\n"
            "Cast\t1\tAnn\\tLee\tu\ta\\\\b\\nc\\rd\n"
            "Crew\t2\tBo\t\t\n");
}

TEST_F(RecordListing, JsonEscapesAndNumbers) {
  Add("Cast", "12", "Ann \"Red\" Lee", "u", "a\\b\x01 \xC3\xA1");
  Add("Crew", "007", "Bo", "", "");
  EXPECT_EQ(RecordsAsJson(table),
            "[\n"
            "  {\"Section\": \"Cast\", \"SectionNumber\": 12, \"Cast\": \"Ann \\\"Red\\\" Lee\", "
            "\"URL\": \"u\", \"Role\": \"a\\\\b\\u0001 \xC3\xA1\"},\n"
            "  {\"Section\": \"Crew\", \"SectionNumber\": \"007\", \"Cast\": \"Bo\", "
            "\"URL\": \"\", \"Role\": \"\"}\n"
            "]\n");
}

// Each entry, even an empty one, is followed by a line feed. An empty list gives an empty string.
TEST(RowList, OneEntryPerLine) {
  EXPECT_EQ(RowListText({}), "");
  EXPECT_EQ(RowListText({"<table>", "<tr>x</tr>", ""}), "<table>\n<tr>x</tr>\n\n");
}

}  // namespace
}  // namespace plevorin
