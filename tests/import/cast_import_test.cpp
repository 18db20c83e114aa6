/*
 * Tests ImportCastList, which cuts captured page text into table rows, picks a page layout and
 * appends one cast record per person found. Each test starts from a table prepared in SetUp. It
 * then compares three things: the rows returned under RowList::Keep, the layout reported, and the
 * name and role cells that NamesAndRoles reads back. The line-list and whole-text overloads are
 * checked against each other, including on text split at random. Fixture pages are read both in
 * the default order, where the classic reading is tried first, and restricted to one layout.
 */
#include "import/cast_import.h"

#include <gtest/gtest.h>

#include <random>

#include "cast/cast_fields.h"
#include "cast/cast_table.h"
#include "import/row_cutter.h"
#include "lib/superar/table_core.h"
#include "lib/text/lines.h"
#include "tests/import/layouts/layout_fixtures.h"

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

// Joins the fixture lines with CRLF, so the text overload gets the same lines that the vector
// overload is given directly.
std::string PageText() {
  std::string text;
  for (const std::string& line : kPageLines) text += line + "\r\n";
  return text;
}

// Records are numbered from one up to table.count. Each name and role cell pair is joined with a
// bar, so one string compares a whole record.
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
  // Imports append to the table, so tests that import more than once call PrepareCastTable again
  // to start over.
  void SetUp() override { PrepareCastTable(table); }
  ArrayOfFiles table;
  TemplateList templates;
};

TEST_F(ImportCastListTest, LinesGiveRowsAndRecords) {
  const CastImport imported = ImportCastList(kPageLines, table, templates, RowList::Keep);
  EXPECT_EQ(imported.layout, PageLayout::Classic);
  // The name split across two input lines is glued without a space into AnnLee. The title row and
  // the first person, copied onto one line, come back as two rows, so rows follow the tr tags and
  // not the input lines.
  EXPECT_EQ(imported.rows, (std::vector<std::string>{
                      "<table>",
                      "<tr><td class=\"blackcatheader\">Cast</td></tr>",
                      "<tr><td><a href=\"/name/nm1/\">AnnLee</a></td><td> ... </td>"
                      "<td>Doctor</td></tr>",
                      "<tr><td><a href=\"/name/nm2/\">Bo</a></td><td> ... </td><td>Nurse</td></tr>",
                      "</table>",
                  }));
  // Roles in a classic Cast section are wrapped in the default internal link marks, and the
  // relative href becomes an absolute URL.
  EXPECT_EQ(NamesAndRoles(table), (std::vector<std::string>{"AnnLee|[[Doctor]]", "Bo|[[Nurse]]"}));
  EXPECT_EQ(GetCellText(table, 1, kCastUrlField, false), "https://www.imdb.com/name/nm1/");
}

TEST_F(ImportCastListTest, TextSplitsIntoTheSameLines) {
  const std::vector<std::string> fromLines =
      ImportCastList(kPageLines, table, templates, RowList::Keep).rows;
  const std::vector<std::string> records = NamesAndRoles(table);
  // The table is prepared again before the second import, because records accumulate and the
  // comparison must see only the text overload's records.
  PrepareCastTable(table);
  EXPECT_EQ(ImportCastList(PageText(), table, templates, RowList::Keep).rows, fromLines);
  EXPECT_EQ(NamesAndRoles(table), records);
}

// The text overload drops the breaks in place instead of splitting the text into lines: for
// pages cut at random places, with every kind of line end and with breaks inside tags, it gives
// the rows and records of the lines that SplitLines makes of the same text.
TEST_F(ImportCastListTest, TextGivesTheRowsOfItsLinesForAnySplit) {
  // The page ends with a third person in mixed-case tags and a trailing unclosed tag, so cuts can
  // fall inside tags and after the last row.
  const std::string page = [] {
    std::string text;
    for (const std::string& line : kPageLines) text += line;
    return text + "<TR><td><a href=\"/name/nm3/\">Cy</a></td><td>Cook</td></tR>tail<tr";
  }();
  const char* const breaks[] = {"\n", "\r", "\r\n", "\n\r", "\r\r", "\n\n"};
  // A fixed seed makes the 400 rounds the same on every run, so a failing text can be replayed
  // from the trace.
  std::mt19937 random(6);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    for (std::size_t at = 0; at < page.size();) {
      // Pieces are 1 to 40 bytes long. After each piece, two draws in three add a break, chosen
      // from six kinds that include reversed and doubled pairs.
      const std::size_t piece = 1 + random() % 40;
      text += page.substr(at, piece);
      at += piece;
      if (random() % 3 != 0) text += breaks[random() % std::size(breaks)];
    }
    // Every fourth round also starts with a break, so an empty first line is covered.
    if (round % 4 == 0) text = breaks[random() % std::size(breaks)] + text;
    SCOPED_TRACE(::testing::PrintToString(text));
    ArrayOfFiles fromLines;
    PrepareCastTable(fromLines);
    const std::vector<std::string> rows =
        ImportCastList(SplitLines(text), fromLines, templates, RowList::Keep).rows;
    PrepareCastTable(table);
    ASSERT_EQ(ImportCastList(text, table, templates, RowList::Keep).rows, rows);
    ASSERT_EQ(NamesAndRoles(table), NamesAndRoles(fromLines));
    // However the text is cut, all three persons are found, so no break placement loses a record.
    ASSERT_EQ(table.count, 3);
  }
}

// Text that holds only line breaks is one empty line: one empty entry, as its lines give.
TEST_F(ImportCastListTest, OnlyBreaksGiveOneEmptyEntry) {
  // Single and mixed breaks alike give one empty row and no record. The text overload must match
  // what CutRows makes of SplitLines on the same text.
  for (const char* text : {"\n", "\r", "\r\n", "\n\r\n\r"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    EXPECT_EQ(ImportCastList(std::string(text), table, templates, RowList::Keep).rows,
              std::vector<std::string>{""});
    EXPECT_EQ(CutRows(SplitLines(text)), std::vector<std::string>{""});
  }
  EXPECT_EQ(table.count, 0);
}

TEST_F(ImportCastListTest, ReleasedRowsAreNotReturnedButStillParsed) {
  // Release returns no rows but still fills the table with both persons.
  EXPECT_TRUE(ImportCastList(PageText(), table, templates, RowList::Release).rows.empty());
  EXPECT_EQ(table.count, 2);
}

TEST_F(ImportCastListTest, RecordsAreAppended) {
  (void)ImportCastList(kPageLines, table, templates, RowList::Release);
  (void)ImportCastList(kPageLines, table, templates, RowList::Release);
  // Two imports of the same two persons leave four records, since nothing clears the table between
  // calls.
  EXPECT_EQ(table.count, 4);
}

TEST_F(ImportCastListTest, NothingCapturedGivesNothing) {
  const CastImport fromLines =
      ImportCastList(std::vector<std::string>{}, table, templates, RowList::Keep);
  EXPECT_TRUE(fromLines.rows.empty());
  // With nothing to read, no layout is reported at all, not even the classic one.
  EXPECT_FALSE(fromLines.layout.has_value());
  const CastImport fromText = ImportCastList(std::string(), table, templates, RowList::Keep);
  EXPECT_TRUE(fromText.rows.empty());
  EXPECT_FALSE(fromText.layout.has_value());
  EXPECT_EQ(table.count, 0);
}

TEST_F(ImportCastListTest, EveryFixtureIsReadInItsOwnLayout) {
  for (const LayoutFixture& fixture : LayoutFixtures()) {
    SCOPED_TRACE(fixture.file);
    const std::string page = ReadFixture(fixture.file);
    // Each fixture is imported in both row modes from a fresh table, so records and layout must
    // not depend on whether rows are kept.
    for (const RowList rowList : {RowList::Release, RowList::Keep}) {
      PrepareCastTable(table);
      const CastImport imported = ImportCastList(page, table, templates, rowList);
      EXPECT_EQ(imported.layout, fixture.layout);
      EXPECT_EQ(RecordsOf(table), fixture.records);
      // With the rows kept they still make up the captured text, glued.
      std::string rows;
      for (const std::string& entry : imported.rows) rows += entry;
      // Kept rows joined back must equal Glued(page) exactly, so cutting into rows neither loses
      // nor adds text. Released rows join to an empty string.
      EXPECT_EQ(rows, rowList == RowList::Keep ? Glued(page) : "");
    }
  }
}

TEST_F(ImportCastListTest, OneLayoutAlone) {
  const std::string fullCredits = ReadFixture("full_credits_page.html");
  struct {
    const char* name;
    std::string page;
    PageLayout only;
    std::optional<PageLayout> layout;
    std::int32_t records;
  } const cases[] = {
      {"classic page as classic", PageText(), PageLayout::Classic, PageLayout::Classic, 2},
      {"later page as classic finds nobody", fullCredits, PageLayout::Classic, std::nullopt, 0},
      {"later page in its own layout", fullCredits, PageLayout::FullCredits,
       PageLayout::FullCredits, 11},
      {"later page in another later layout", fullCredits, PageLayout::List, std::nullopt, 0},
      {"classic page in a later layout finds nobody",
       PageText(), PageLayout::List, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrepareCastTable(table);
    // The extra argument limits the import to one layout. A page not written in that layout finds
    // nobody and reports no layout, as the nullopt cases show for both kinds of page.
    const CastImport imported = ImportCastList(c.page, table, templates, RowList::Release, c.only);
    EXPECT_EQ(imported.layout, c.layout);
    EXPECT_EQ(table.count, c.records);
  }
}

TEST_F(ImportCastListTest, ClassicFirstAndTheLaterLayoutsOnlyWhenItFindsNobody) {
  // A full-credits page that also holds one classic section: the classic reading wins alone.
  const std::string page =
      ReadFixture("full_credits_page.html") +
      "<table><tr><td class=\"blackcatheader\">Cast</td></tr><tr><td><a href=\"/name/nm9/\">"
      "Zed</a></td><td>Cook</td></tr></table>";
  // In the default order the classic reading runs first. Because it finds Zed, the eleven
  // full-credits persons are not read, and Zed's record is the only one.
  const CastImport imported = ImportCastList(page, table, templates, RowList::Release);
  EXPECT_EQ(imported.layout, PageLayout::Classic);
  EXPECT_EQ(NamesAndRoles(table), (std::vector<std::string>{"Zed|[[Cook]]"}));
}

}  // namespace
}  // namespace plevorin
