/*
 * Tests ParseRows and CastParser, which turn cut table rows into records. A section title row
 * opens a section, and each later row with a person link gives one record holding the section, its
 * number, the name, an absolute URL and a role. Rows are built with Title and Person, and the
 * fixture's Parse runs ParseRows and reads every record in the table back as a Record. Cast
 * sections rewrite roles into links and may take an alias as the name, while other sections only
 * clean the role. The tests also pin down section numbering, title forms, the title pre-check and
 * entry-by-entry parsing.
 */
#include "import/cast_parser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lib/superar/catalogue.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

// Parse fills these fields in declaration order from the table's cells. The defaulted equality
// lets whole records be compared in one assertion.
struct Record {
  std::string section;
  std::string number;
  std::string name;
  std::string url;
  std::string role;
  bool operator==(const Record&) const = default;
};

// Lets gtest print a Record readably in failure messages.
void PrintTo(const Record& r, std::ostream* os) {
  *os << "{" << r.section << " | " << r.number << " | " << r.name << " | " << r.url << " | "
      << r.role << "}";
}

// A section title row and person rows in the legacy layout.
std::string Title(const std::string& title) {
  // The blackcatheader class on the cell marks a section title, and the title text is inserted
  // unchanged.
  return "<tr><td colspan=\"4\" class=\"blackcatheader\">" + title + "</td></tr>";
}

std::string Person(const std::string& id, const std::string& name, const std::string& role) {
  // Builds a person row: a name link, a separator cell of dots, then the role cell.
  return "<tr><td class=\"nm\"><a href=\"/name/" + id + "/\">" + name +
         "</a></td><td class=\"ddd\"> ... </td><td class=\"char\">" + role + "</td></tr>";
}

class ParseRowsTest : public ::testing::Test {
 protected:
  // Parse appends to the table, so tests that parse several independent inputs reset the table
  // themselves.
  void SetUp() override { ResetTable(table, 0); }

  std::vector<Record> Parse(const std::vector<std::string>& rows) {
    ParseRows(rows, table, templates);
    std::vector<Record> records;
    // Reads back every record in the table, including those appended by earlier parses.
    for (std::int32_t r = 1; r <= table.count; ++r) {
      records.push_back({GetCellText(table, r, 56, false), GetCellText(table, r, 59, false),
                         GetCellText(table, r, 0, false), GetCellText(table, r, 51, false),
                         GetCellText(table, r, 52, false)});
    }
    return records;
  }

  // The name and role of the one record that `row` gives in a section titled `section`.
  std::pair<std::string, std::string> NameAndRole(const std::string& section,
                                                  const std::string& row) {
    ResetTable(table, 0);
    const std::vector<Record> records = Parse({Title(section), row});
    // Any count other than one is returned as a name such as <0 records>, so a failing case shows
    // how many records it produced.
    if (records.size() != 1) return {"<" + std::to_string(records.size()) + " records>", ""};
    return {records[0].name, records[0].role};
  }

  ArrayOfFiles table;
  TemplateList templates;
};

TEST_F(ParseRowsTest, RecordFieldsOfAPersonRow) {
  const std::vector<Record> records =
      Parse({"<table>", Title("Cast"), Person("nm0000001", " Ann Lee ", "Doctor"), "</table>"});
  ASSERT_EQ(records.size(), 1u);
  // The name's surrounding spaces are trimmed, the first section is numbered 1, and the relative
  // /name/ link is made absolute.
  EXPECT_EQ(records[0], (Record{"Cast", "1", "Ann Lee", "https://www.imdb.com/name/nm0000001/",
                                 "[[Doctor]]"}));
}

TEST_F(ParseRowsTest, CastRolesBecomeLinksAndAliasesNames) {
  // In a Cast section, a trailing (as X) replaces the name and is dropped from the role, except
  // after Himself, where it stays. Other remarks stay after the link. A slash gives one link per
  // part, joined by <br />, and an empty part gives an empty link. Tags inside the role are
  // stripped while &amp; stays.
  struct {
    const char* role;
    const char* name;
    const char* written;
  } const cases[] = {
      {"Himself", "Ann Lee", "[[Himself]]"},
      {"Bob / Jim", "Ann Lee", "[[Bob]]<br />[[Jim]]"},
      {"Doctor (uncredited)", "Ann Lee", "[[Doctor]] (uncredited)"},
      {"Officer (as Jack Smith)", "Jack Smith", "[[Officer]]"},
      {"Himself (as the Kid)", "Ann Lee", "[[Himself]] (as the Kid)"},
      {"(uncredited)", "Ann Lee", "[[]] (uncredited)"},
      {"Bob (voice) / Jim (singing voice)", "Ann Lee",
       "[[Bob]] (voice)<br />[[Jim]] (singing voice)"},
      {"Nurse (as Jo) (uncredited)", "Jo", "[[Nurse]] (uncredited)"},
      {"<i>Doctor</i> &amp; Co", "Ann Lee", "[[Doctor &amp; Co]]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    EXPECT_EQ(NameAndRole("Cast", Person("nm1", "Ann Lee", c.role)),
              std::make_pair(std::string(c.name), std::string(c.written)));
  }
}

TEST_F(ParseRowsTest, OutsideCastRolesAreTagFreeTrimmedAndCapitalised) {
  // Outside a section titled exactly Cast, the role is only stripped of tags, trimmed and
  // capitalised; slashes and (as ...) stay, and the name is kept. A trailing space in the title
  // means the section is not treated as Cast. &#34; is decoded here while &amp; is not.
  struct {
    const char* section;
    const char* role;
    const char* written;
  } const cases[] = {
      {"Produced by", " <a href=\"/t\">producer</a> ", "Producer"},
      {"Writing credits", "(as Jack Smith)", "(as Jack Smith)"},
      {"Cast overview", "Bob / Jim", "Bob / Jim"},
      {"Cast ", "doctor", "Doctor"},
      {"Music by", "&amp; songs", "&amp; songs"},
      {"Music by", "&#34;Theme&#34;", "\"Theme\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + ": " + c.role);
    EXPECT_EQ(NameAndRole(c.section, Person("nm1", "Ann Lee", c.role)),
              std::make_pair(std::string("Ann Lee"), std::string(c.written)));
  }
}

TEST_F(ParseRowsTest, QuoteEntitiesAreDecodedBeforeCellsAreRead) {
  // Named and numeric quote entities are both decoded in the name and the role, so the role's
  // remark keeps plain quotes.
  const auto [name, role] = NameAndRole(
      "Cast", Person("nm1", "Ann &quot;Red&quot; Lee", "Himself (segment &#34;Pilot&#34;)"));
  EXPECT_EQ(name, "Ann \"Red\" Lee");
  EXPECT_EQ(role, "[[Himself]] (segment \"Pilot\")");
}

TEST_F(ParseRowsTest, SeparatorAndShortCellsAreSkippedAsRoles) {
  // A browser's copy writes "&nbsp;" as the character U+00A0.
  const char* const separators[] = {"...",
                                    " .... ",
                                    "&nbsp;...&nbsp;",
                                    "&nbsp;",
                                    "",
                                    "ab",
                                    " <b>..</b> ",
                                    "...and more",
                                    "\xC2\xA0...\xC2\xA0",
                                    "\xC2\xA0 \xC2\xA0" "ab"};
  // The second cell is skipped as a separator when it holds dots, blanks, non-breaking spaces in
  // either form, or short text. This holds even with tags around it or text after the dots. The
  // role then comes from the third cell, and the fourth cell is ignored.
  for (const char* separator : separators) {
    SCOPED_TRACE(separator);
    const std::string row = std::string("<tr><td><a href=\"/name/nm1/\">Ann</a></td><td>") +
                            separator + "</td><td>Nurse</td><td>ignored</td></tr>";
    EXPECT_EQ(NameAndRole("Cast", row),
              std::make_pair(std::string("Ann"), std::string("[[Nurse]]")));
  }
}

TEST_F(ParseRowsTest, PersonRowWithoutRoleCell) {
  // A row whose second cell is blank, or that has only a name cell, still gives a record, with an
  // empty role, in both kinds of section.
  EXPECT_EQ(NameAndRole("Directed by",
                        "<tr><td><a href=\"/name/nm1/\">Dan Dee</a></td><td>&nbsp;</td></tr>"),
            std::make_pair(std::string("Dan Dee"), std::string("")));
  EXPECT_EQ(NameAndRole("Cast", "<tr><td><a href=\"/name/nm1/\">Dan Dee</a></td></tr>"),
            std::make_pair(std::string("Dan Dee"), std::string("")));
}

TEST_F(ParseRowsTest, LaterPersonCellWinsAndPhotoCellsGiveNoName) {
  // A photo cell links to a person but holds only an image, so it gives no name. Where two cells
  // hold person links, the later one sets both the name and the URL, query included. A photo row
  // without a name cell gives no record.
  const std::string photo =
      "<td class=\"primary_photo\"><a href=\"/name/nm9/?ref_=p\"><img alt=\"Ann\" "
      "src=\"x.jpg\"></a></td>";
  const std::vector<Record> records = Parse(
      {Title("Cast"),
       "<tr>" + photo + "<td><a href=\"/name/nm9/?ref_=n\">Ann Lee</a></td><td>Nurse</td></tr>",
       "<tr><td><a href=\"/name/nm1/\">First</a></td><td><a href=\"/name/nm2/\">Second</a>"
       "</td><td>Cook</td></tr>",
       "<tr>" + photo + "<td>Nurse</td></tr>"});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Ann Lee");
  EXPECT_EQ(records[0].url, "https://www.imdb.com/name/nm9/?ref_=n");
  EXPECT_EQ(records[1].name, "Second");
  EXPECT_EQ(records[1].url, "https://www.imdb.com/name/nm2/");
}

TEST_F(ParseRowsTest, CellsAfterNameAndRoleAreIgnored) {
  // Once the name and role are taken, a later person link and even a title-class cell in the same
  // row are ignored, so the section stays Cast.
  const std::vector<Record> records =
      Parse({Title("Cast"),
             "<tr><td><a href=\"/name/nm1/\">Ann</a></td><td>Nurse</td>"
             "<td><a href=\"/name/nm2/\">Bo</a></td><td class=blackcatheader>"
             "Crew</td></tr>"});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "Ann");
  EXPECT_EQ(records[0].section, "Cast");
}

TEST_F(ParseRowsTest, AbsoluteLinkTargetsKeepTheirHost) {
  // Relative links get the host prepended. Absolute links keep their own host and query, and
  // protocol-relative links gain https.
  const std::vector<Record> records =
      Parse({Title("Cast"), Person("nm1", "A", "Doctor"),
             "<tr><td><a href=\"https://www.imdb.com/name/nm2/?ref_=x\">B</a></td></tr>",
             "<tr><td><a href=\"//www.imdb.com/name/nm3/\">C</a></td></tr>"});
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].url, "https://www.imdb.com/name/nm1/");
  EXPECT_EQ(records[1].url, "https://www.imdb.com/name/nm2/?ref_=x");
  EXPECT_EQ(records[2].url, "https://www.imdb.com/name/nm3/");
}

TEST_F(ParseRowsTest, SectionTitleForms) {
  // A title is recognised by a quoted or bare blackcatheader class, either on the cell or on a
  // bold tag inside it. Only that element's text is taken, untrimmed. With another attribute after
  // the class no section opens, so the following person gives no record.
  struct {
    const char* name;
    const char* cell;
    const char* section;
  } const cases[] = {
      {"quoted class", "<td class=\"blackcatheader\">Directed by</td>", "Directed by"},
      {"bare class", "<td class=blackcatheader>Writing credits</td>", "Writing credits"},
      {"bold inside a cell with trailing text",
       "<td colspan=\"4\"><b class=\"blackcatheader\">Cast</b> overview, first billed only: </td>",
       "Cast"},
      {"kept exactly", "<td class=\"blackcatheader\"> Produced by</td>", " Produced by"},
      {"other attribute after the class", "<td class=\"blackcatheader\" id=x>Crew</td>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTable(table, 0);
    const std::vector<Record> records =
        Parse({std::string("<tr>") + c.cell + "</tr>", Person("nm1", "Ann", "Doctor")});
    // An empty expected section marks the case where no title is recognised.
    if (*c.section == '\0') {
      EXPECT_TRUE(records.empty());
    } else {
      ASSERT_EQ(records.size(), 1u);
      EXPECT_EQ(records[0].section, c.section);
    }
  }
}

// The import skips the parse of a page none of whose entries may hold a section title; the
// check must never say no where the parser would find a title.
TEST_F(ParseRowsTest, OnlyEntriesThatMayHoldASectionTitleGiveRecords) {
  const std::string person = Person("nm1", "Ann", "Doctor");
  // MayHoldSectionTitle may accept more entries than the parser finds titles in, but must accept
  // every one it does. Case differences and quote entities around the class still parse and pass
  // the check. A class split by an entity neither passes nor parses.
  struct {
    const char* name;
    std::vector<std::string> rows;
    bool mayHold;
    std::size_t records;
  } const cases[] = {
      {"title class in another case",
       {"<tr><td class=\"BlackCatHeader\">Cast</td></tr>", person},
       true,
       1},
      {"title class in quote entities",
       {"<tr><td class=&quot;blackcatheader&quot;>Cast</td></tr>", person},
       true,
       1},
      {"persons without a title", {person, person}, false, 0},
      {"class parted by an entity",
       {"<tr><td class=black&quot;catheader>Cast</td></tr>", person},
       false,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTable(table, 0);
    EXPECT_EQ(std::any_of(c.rows.begin(), c.rows.end(),
                          [](const std::string& entry) { return MayHoldSectionTitle(entry); }),
              c.mayHold);
    EXPECT_EQ(Parse(c.rows).size(), c.records);
  }
}

TEST_F(ParseRowsTest, RowsWithoutSectionOrNameGiveNoRecord) {
  // Only rows after a title that carry a non-empty name from a /name/ link give records. The
  // person before any title, plain text, a note row, an empty link, a title link and a link
  // without href are all skipped.
  const std::vector<Record> records =
      Parse({Person("nm1", "Before", "Anyone"), "text", Title("Cast"),
             "<tr><td colspan=\"4\"><small>rest of cast listed alphabetically:</small></td></tr>",
             "<tr><td><a href=\"/name/nm2/\"></a></td><td>Nobody</td></tr>",
             "<tr><td><a href=\"/title/tt1/\">A Film</a></td></tr>",
             "<tr><td><a>/name</a></td></tr>", Person("nm3", "After", "Someone")});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "After");
}

TEST_F(ParseRowsTest, SectionNumbersCountChangesOfSection) {
  // A record's number goes up when its section title differs from that of the previous record.
  // Repeated titles therefore share a number, a title with no persons uses none (Empty), and
  // titles compare case-sensitively, so cast after Cast gives 4.
  const std::vector<Record> records =
      Parse({Title("Cast"), Title("Cast"), Person("nm1", "A", "x1"), Title("Cast"),
             Person("nm2", "B", "x2"), Title("Crew"), Person("nm3", "C", "x3"), Title("Empty"),
             Title("Cast"), Person("nm4", "D", "x4"), Title("cast"), Person("nm5", "E", "x5")});
  std::vector<std::string> numbers;
  for (const Record& r : records) numbers.push_back(r.section + " " + r.number);
  EXPECT_EQ(numbers, (std::vector<std::string>{"Cast 1", "Cast 1", "Crew 2", "Cast 3", "cast 4"}));
}

TEST_F(ParseRowsTest, RoleLinksFollowTheTemplates) {
  // The template values are stored as quoted strings, and the result shows them replacing the
  // default brackets around each part of the role.
  ASSERT_TRUE(templates.SetValue("internal link start", "\"{{role|link\""));
  ASSERT_TRUE(templates.SetValue("internal link end", "\"}}\""));
  EXPECT_EQ(NameAndRole("Cast", Person("nm1", "Ann", "Bob / Jim")),
            std::make_pair(std::string("Ann"), std::string("{{role|Bob}}<br />{{role|Jim}}")));
}

TEST_F(ParseRowsTest, EntryByEntryParsingCarriesTheSectionState) {
  // Feeding the rows one at a time to a CastParser must give the same records as ParseRows, so the
  // section and number state is carried by the parser between entries. The block ends the parser's
  // life before Parse with no rows reads the table back.
  const std::vector<std::string> rows = {Person("nm0", "Early", "x"), Title("Cast"),
                                         Person("nm1", "A", "Bob / Jim"), Title("Crew"),
                                         Person("nm2", "B", "(as C)")};
  const std::vector<Record> whole = Parse(rows);
  ResetTable(table, 0);
  {
    CastParser parser(table, templates);
    for (const std::string& entry : rows) parser.ParseEntry(entry);
  }
  EXPECT_EQ(Parse({}), whole);
}

TEST_F(ParseRowsTest, RecordsAreAppended) {
  // A second parse on the same table keeps the earlier records but starts section numbering again
  // at 1.
  Parse({Title("Cast"), Person("nm1", "A", "x")});
  const std::vector<Record> records = Parse({Title("Crew"), Person("nm2", "B", "y")});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].section, "Crew");
  EXPECT_EQ(records[1].number, "1");
}

}  // namespace
}  // namespace plevorin
