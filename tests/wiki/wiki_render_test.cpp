/*
 * Checks RenderWiki on a table whose records hold a section in field 56, a name in field 0, an
 * address in field 51 and a role in field 52. Each run of records sharing a section gets a header
 * and a table. Each named record gets a row, and its name becomes an external link when an address
 * is present. The section titled Cast, ignoring case, also gets a quote column and uses its own
 * cast templates. From the sixth row on, a table closes with a credit row, and names and roles are
 * escaped so they cannot end cells.
 */
#include "wiki/wiki_render.h"

#include <gtest/gtest.h>

#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"
#include "wiki/maker_home_page.h"
#include "wiki/templates/template_presets.h"

namespace plevorin {
namespace {

class RenderWikiTest : public ::testing::Test {
 protected:
  // Each test starts from a table with no records.
  void SetUp() override { ResetTable(table, 0); }

  void Add(const std::string& section, const std::string& name, const std::string& address,
           const std::string& role) {
    AppendRecord(table);
    SetCell(table, 0, 56, section);
    SetCell(table, 0, 0, name);
    SetCell(table, 0, 51, address);
    SetCell(table, 0, 52, role);
  }

  void AddRows(const std::string& section, int n) {
    for (int i = 1; i <= n; ++i) Add(section, "P" + std::to_string(i), "", "R");
  }

  std::string Render(QuotedComments comments = QuotedComments::Linked) {
    return RenderWiki(table, templates, comments);
  }

  ArrayOfFiles table;
  TemplateList templates;
};

// The default table start, with its CR LF written as the single '\n' that RenderWiki emits.
const std::string kTableStart = "{| cellspacing=7 cellpadding=6 border=1 width=100%\n";
// The credit cell, linking the maker's home page, that closes a table of six or more rows.
const std::string kCredit = "| <div style=\"font-size:75%; text-align:right\">[" +
                            std::string(kMakerHomePage) + " plevorin freeware]</div>\n";

TEST_F(RenderWikiTest, EmptyTableGivesEmptyText) {
  EXPECT_EQ(Render(), "");
}

TEST_F(RenderWikiTest, TwoPersonCastSection) {
  Add("Cast", "First Person", "A1", "[[Doctor]]");
  Add("Cast", "Second Person", "A2", "");
  Add("Crew", "Third Person", "A3", "Grip");
  // Second Person's empty role is written as '&nbsp;' so the cell is not empty, and the Crew table
  // has no quote cells.
  EXPECT_EQ(Render(), "== Cast ==\n" + kTableStart +
                          "| [A1 First Person]\n"
                          "| [[Doctor]]\n"
                          "| \"\"\n"
                          "|-\n"
                          "| [A2 Second Person]\n"
                          "| &nbsp;\n"
                          "| \"\"\n"
                          "|}\n"
                          "\n"
                          "== Crew ==\n" +
                          kTableStart +
                          "| [A3 Third Person]\n"
                          "| Grip\n"
                          "|}\n"
                          "\n");
}

TEST_F(RenderWikiTest, NameWithoutAddressIsPlainAndQuotedCommentsFollowTheCheckBox) {
  Add("Crew", "Ann", "", "Himself (segment \"Pilot\")");
  EXPECT_EQ(Render(QuotedComments::Linked),
            "== Crew ==\n" + kTableStart + "| Ann\n| Himself (segment \"[[Pilot]]\")\n|}\n\n");
  EXPECT_EQ(Render(QuotedComments::Unchanged),
            "== Crew ==\n" + kTableStart + "| Ann\n| Himself (segment \"Pilot\")\n|}\n\n");
}

TEST_F(RenderWikiTest, CreditRowFromTheSixthRowOn) {
  // Five rows give no credit; six add a row of one filler cell and the credit cell just before
  // '|}'.
  AddRows("Crew", 5);
  EXPECT_EQ(Render().find("plevorin freeware"), std::string::npos);
  ResetTable(table, 0);
  AddRows("Crew", 6);
  const std::string text = Render();
  EXPECT_NE(text.find("|-\n| &nbsp;\n" + kCredit + "|}\n\n"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("| P6\n| R\n|-\n| &nbsp;\n" + kCredit + "|}\n\n")) << text;
}

TEST_F(RenderWikiTest, CastCreditStandsInTheThirdColumn) {
  // In Cast the credit row has one more '&nbsp;' than in Crew, so the credit stands in the quote
  // column.
  AddRows("CAST", 6);
  EXPECT_TRUE(Render().ends_with("| R\n| \"\"\n|-\n| &nbsp;\n| &nbsp;\n" + kCredit + "|}\n\n"));
  // With both quote templates emptied, the rows lose their quote cell and the credit row has a
  // single filler again.
  ASSERT_TRUE(templates.SetValue("cell quote start", ""));
  ASSERT_TRUE(templates.SetValue("cell quote end", ""));
  EXPECT_TRUE(Render().ends_with("| R\n|-\n| &nbsp;\n" + kCredit + "|}\n\n"));
}

TEST_F(RenderWikiTest, QuoteColumnOnlyInTheSectionTitledCast) {
  const struct {
    const char* section;
    bool quoted;
  } cases[] = {
      {"Cast", true}, {"cAsT", true}, {"Cast ", false}, {"Cast overview", false}, {"Crew", false}};
  // The section title must equal 'Cast' as a whole, ignoring only case, so a trailing space or
  // further words disable the quote column.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    ResetTable(table, 0);
    Add(c.section, "Ann", "", "R");
    EXPECT_EQ(Render().find("| \"\"\n") != std::string::npos, c.quoted);
  }
}

TEST_F(RenderWikiTest, RecordsWithoutNameWriteNoRow) {
  // The section changes after Lost, Crew and Gone give the three closes; Last's header is still
  // pending when the records run out and is written with no table after it.
  Add("Lost", "", "", "x");
  Add("Crew", "", "", "x");
  Add("Crew", "Ann", "", "R");
  Add("Gone", "", "", "x");
  Add("Last", "", "", "x");
  // The header of a section whose first record has no name is dropped with that record's
  // pending text, and every section change closes a table, opened or not.
  EXPECT_EQ(Render(), "|}\n\n" + kTableStart + "| Ann\n| R\n|}\n\n|}\n\n== Last ==\n");
}

TEST_F(RenderWikiTest, SectionsSplitBySortingGetOneTableEach) {
  SetFieldEntry(table, 52, "Role");
  Add("Cast", "Ann", "", "A");
  Add("Cast", "Cy", "", "C");
  Add("Crew", "Bo", "", "B");
  // SetFieldEntry names field 52 so the sort order can refer to it; sorted by role, Bo comes
  // between Ann and Cy, and Cast appears twice with a header and table each time.
  SetSortOrderAndSort(table, "role");
  EXPECT_EQ(Render(), "== Cast ==\n" + kTableStart + "| Ann\n| A\n| \"\"\n|}\n\n" + "== Crew ==\n" +
                          kTableStart + "| Bo\n| B\n|}\n\n" + "== Cast ==\n" + kTableStart +
                          "| Cy\n| C\n| \"\"\n|}\n\n");
}

TEST_F(RenderWikiTest, EveryPieceComesFromTheTemplates) {
  struct {
    const char* key;
    const char* value;
  } const edits[] = {
      {"table start", "\"<table>\"$"},
      {"row start", "\"<tr>\"$"},
      {"cell actor start", "<td>"},
      {"cell actor end", "</td>"},
      {"cell role start", "<td>"},
      {"cell role end", "</td>$"},
      {"row end", "</tr>$"},
      {"table end", "</table>$"},
      {"header start", "<h2>"},
      {"header end", "</h2>$"},
      {"external link start", "<a href=\"link\""},
      {"external link description", ">desc"},
      {"external link end", "</a>"},
  };
  // The unquoted '<a href="link"' loses its first and last quote, so address '/a' gives '<a
  // href=/a'. Row start goes only between rows, so a single row shows no '<tr>'.
  for (const auto& e : edits) ASSERT_TRUE(templates.SetValue(e.key, e.value));
  Add("Crew", "Ann", "/a", "R");
  EXPECT_EQ(Render(),
            "<h2>Crew</h2>\n<table>\n<td><a href=/a>Ann</a></td><td>R</td>\n</tr>\n"
            "</table>\n");
}

TEST_F(RenderWikiTest, NamesAndRolesCannotBreakTheTable) {
  // The bar in the linked name is escaped inside the external link, while a link already built in
  // the role keeps its bar.
  Add("Cast", "Ann|Lee", "A1", "[[Bob|Jim]] | x");
  Add("Crew", "Bo || Cy", "", "a\n!b\n|}");
  EXPECT_EQ(Render(), "== Cast ==\n" + kTableStart +
                          "| [A1 Ann&#124;Lee]\n"
                          "| [[Bob|Jim]] &#124; x\n"
                          "| \"\"\n"
                          "|}\n"
                          "\n"
                          "== Crew ==\n" +
                          kTableStart +
                          "| Bo &#124;&#124; Cy\n"
                          "| a\n"
                          "&#33;b\n"
                          "&#124;}\n"
                          "|}\n"
                          "\n");
}

TEST_F(RenderWikiTest, ACellThatBeginsALineEscapesItsExclamationMark) {
  // Each cell start template now ends in a line break, so every cell begins a line and its leading
  // '!' is escaped.
  ASSERT_TRUE(templates.SetValue("cell actor start", "\"|\"$"));
  ASSERT_TRUE(templates.SetValue("cell role start", "\"|\"$"));
  Add("Crew", "!Ann", "", "!Bang");
  EXPECT_EQ(Render(), "== Crew ==\n" + kTableStart + "|\n&#33;Ann\n|\n&#33;Bang\n|}\n\n");
}

TEST_F(RenderWikiTest, CastKeysStandInForThePlainOnesInTheCastSectionOnly) {
  // The cast keys are matched ignoring case and replace the plain ones only in Cast; the plain
  // 'cell quote end' still closes the quote cell.
  templates.AddRow("Cast table start", "{|$! A !! B !! C$");
  templates.AddRow("cast cell quote start", "\"| -\"");
  Add("Cast", "Ann", "", "R");
  Add("Crew", "Bo", "", "S");
  EXPECT_EQ(Render(),
            "== Cast ==\n{|\n! A !! B !! C\n| Ann\n| R\n| -\n|}\n\n"
            "== Crew ==\n" +
                kTableStart + "| Bo\n| S\n|}\n\n");
}

TEST_F(RenderWikiTest, CastBulletsMakeTheCastAList) {
  const TemplateList bullets(kCastBulletTemplates);
  Add("Cast", "Ann|Lee", "A1", "Himself (segment \"Pilot\")");
  Add("Cast", "Bo", "", "");
  Add("Crew", "Cy", "A3", "grip");
  // Cast items use internal link marks with the name's bar escaped, Bo's empty role picks the item
  // without role, and Crew keeps the wikitable heading.
  EXPECT_EQ(RenderWiki(table, bullets, QuotedComments::Linked),
            "== Cast ==\n"
            "* [[Ann&#124;Lee]] as Himself (segment \"[[Pilot]]\")\n"
            "* [[Bo]]\n"
            "\n"
            "== Crew ==\n"
            "{| class=\"wikitable sortable\"\n"
            "! Name !! Role\n"
            "|-\n"
            "| [A3 Cy]\n"
            "| grip\n"
            "|}\n"
            "\n");
}

TEST_F(RenderWikiTest, ALongCastListEndsWithTheCreditLine) {
  const TemplateList bullets(kCastBulletTemplates);
  AddRows("Cast", 5);
  EXPECT_EQ(RenderWiki(table, bullets, QuotedComments::Linked).find("plevorin freeware"),
            std::string::npos);
  // This adds a sixth item named P1, so the list's last line is '* [[P1]] as R', followed by the
  // credit as a bare line and the closing blank line.
  AddRows("Cast", 1);
  EXPECT_TRUE(RenderWiki(table, bullets, QuotedComments::Linked)
                  .ends_with("* [[P1]] as R\n<div style=\"font-size:75%; text-align:right\">[" +
                             std::string(kMakerHomePage) + " plevorin freeware]</div>\n\n"));
}

}  // namespace
}  // namespace plevorin
