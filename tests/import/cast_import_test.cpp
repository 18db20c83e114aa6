#include "import/cast_import.h"

#include <gtest/gtest.h>

#include "cast/cast_fields.h"
#include "cast/cast_table.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

// A section title and two persons in the legacy layout, as a browser copy splits them.
const std::vector<std::string> kPageLines = {
    "<table>",
    "<tr><td class=\"blackcatheader\">Cast</td></tr><tr><td><a href=\"/name/nm1/\">Ann",
    "Lee</a></td><td> ... </td><td>Doctor</td></tr>",
    "<tr><td><a href=\"/name/nm2/\">Bo</a></td><td> ... </td><td>Nurse</td></tr>",
    "</table>",
};

std::string PageText() {
  std::string text;
  for (const std::string& line : kPageLines) text += line + "\r\n";
  return text;
}

std::vector<std::string> NamesAndRoles(const ArrayOfFiles& table) {
  std::vector<std::string> out;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    out.push_back(GetCellText(table, r, kCastNameField, false) + "|" +
                  GetCellText(table, r, kCastRoleField, false));
  }
  return out;
}

class ImportCastListTest : public testing::Test {
 protected:
  void SetUp() override { PrepareCastTable(table); }
  ArrayOfFiles table;
  TemplateList templates;
};

TEST_F(ImportCastListTest, LinesGiveRowsAndRecords) {
  const CastImport imported = ImportCastList(kPageLines, table, templates, RowList::Keep);
  EXPECT_EQ(imported.layout, PageLayout::Classic);
  EXPECT_EQ(imported.rows, (std::vector<std::string>{
                      "<table>",
                      "<tr><td class=\"blackcatheader\">Cast</td></tr>",
                      "<tr><td><a href=\"/name/nm1/\">AnnLee</a></td><td> ... </td>"
                      "<td>Doctor</td></tr>",
                      "<tr><td><a href=\"/name/nm2/\">Bo</a></td><td> ... </td><td>Nurse</td></tr>",
                      "</table>",
                  }));
  EXPECT_EQ(NamesAndRoles(table), (std::vector<std::string>{"AnnLee|[[Doctor]]", "Bo|[[Nurse]]"}));
  EXPECT_EQ(GetCellText(table, 1, kCastUrlField, false), "https://www.imdb.com/name/nm1/");
}

TEST_F(ImportCastListTest, TextSplitsIntoTheSameLines) {
  const std::vector<std::string> fromLines =
      ImportCastList(kPageLines, table, templates, RowList::Keep).rows;
  const std::vector<std::string> records = NamesAndRoles(table);
  PrepareCastTable(table);
  EXPECT_EQ(ImportCastList(PageText(), table, templates, RowList::Keep).rows, fromLines);
  EXPECT_EQ(NamesAndRoles(table), records);
}

TEST_F(ImportCastListTest, ReleasedRowsAreNotReturnedButStillParsed) {
  EXPECT_TRUE(ImportCastList(PageText(), table, templates, RowList::Release).rows.empty());
  EXPECT_EQ(table.count, 2);
}

TEST_F(ImportCastListTest, RecordsAreAppended) {
  (void)ImportCastList(kPageLines, table, templates, RowList::Release);
  (void)ImportCastList(kPageLines, table, templates, RowList::Release);
  EXPECT_EQ(table.count, 4);
}

TEST_F(ImportCastListTest, NothingCapturedGivesNothing) {
  const CastImport fromLines =
      ImportCastList(std::vector<std::string>{}, table, templates, RowList::Keep);
  EXPECT_TRUE(fromLines.rows.empty());
  EXPECT_FALSE(fromLines.layout.has_value());
  const CastImport fromText = ImportCastList(std::string(), table, templates, RowList::Keep);
  EXPECT_TRUE(fromText.rows.empty());
  EXPECT_FALSE(fromText.layout.has_value());
  EXPECT_EQ(table.count, 0);
}

}  // namespace
}  // namespace plevorin
