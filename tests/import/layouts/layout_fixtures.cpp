/*
 * Holds the records that each fixture page of the later layouts must give, plus the helpers the
 * reader tests use to load a page, run a reader over it and compare the result. MakeFixtures
 * builds the whole list once, on the first call to LayoutFixtures, and FixturesOf filters it by
 * layout. ReadFixture loads a file from the directory named by PLEVORIN_LAYOUT_FIXTURES. ReadWith
 * sends a page through a reader and a CastRecordWriter into a fresh cast table, and RecordsOf
 * reads back the five fields of each row. PrintTo lets gtest show a RecordRow readably when a
 * comparison fails.
 */
#include "tests/import/layouts/layout_fixtures.h"

#include <fstream>
#include <sstream>

#include "cast/cast_fields.h"
#include "cast/cast_table.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

// Builds the canonical person address from a bare id: the id goes after the "nm" prefix and a
// slash closes it, the same form the writer produces for every person target.
std::string Person(std::string_view id) {
  return "https://www.imdb.com/name/nm" + std::string(id) + "/";
}

// The persons of the fixtures, the same in every layout.
const std::string kWendeline = Person("7700001");
const std::string kCorin = Person("7700002");
const std::string kTamsin = Person("7700003");
const std::string kJonas = Person("7700004");
const std::string kOrla = Person("7700011");
const std::string kBenedikt = Person("7700012");
const std::string kDelphine = Person("7700013");
const std::string kHamish = Person("7700014");
const std::string kYsolde = Person("7700015");
const std::string kFenella = Person("7700021");
const std::string kArvo = Person("7700022");
const std::string kOttilie = Person("7700031");
const std::string kOdile = Person("7700041");

// Two characters of one person: each is wrapped in its own link, the links are joined by "<br />",
// and the "(voice)" remark stays outside. The full-credits and list fixtures add episode notes, so
// they spell the string out.
constexpr const char* kTwoRoles = "[[Harbour Master]]<br />[[Narrator]] (voice)";
// The combined and full-credits pages share this role, while the list pages add "(archive
// footage)" and write it out in full.
constexpr const char* kHost = "[[Himself - Host]] (segment \"Low Tide\")";

// Each copy fixture holds a subset of its saved page's records. Its section numbers start again at
// 1, because numbers count section changes from the start of the page being read (Cast 1, then
// Produced by 2 in the full-credits copy). The list pages expect an en dash in year ranges and the
// full-credits pages a hyphen, so the text is compared exactly as the page gives it.
std::vector<LayoutFixture> MakeFixtures() {
  return {
      {"combined_page.html",
       PageLayout::Combined,
       {
           {"Cast", "1", "Orla Penhallow", kOrla, "[[Maud Tremayne]]"},
           {"Cast", "1", "Benedikt Ćosić", kBenedikt, kTwoRoles},
           {"Cast", "1", "Del Aubertin", kDelphine, "[[Ferry Nurse]] (uncredited)"},
           {"Cast", "1", "Hamish O'Rourke", kHamish, kHost},
           {"Cast", "1", "Ysolde Marr", kYsolde, "(uncredited)"},
           {"Directed by", "2", "Wendeline Harrowgate", kWendeline, ""},
           {"Writing credits", "3", "Corin Ashdown", kCorin, "screenplay"},
           {"Writing credits", "3", "Tamsin Eldridge-Fox", kTamsin, "novel \"The Salt Hours\""},
           {"Produced by", "4", "Fenella Quist", kFenella, "producer"},
           {"Produced by", "4", "Arvo Lindqvist", kArvo, "executive producer (uncredited)"},
           {"Original Music by", "5", "Ottilie Brandauer", kOttilie, ""},
       }},
      {"combined_page_copy.html",
       PageLayout::Combined,
       {
           {"Cast", "1", "Benedikt Ćosić", kBenedikt, kTwoRoles},
           {"Cast", "1", "Del Aubertin", kDelphine, "[[Ferry Nurse]] (uncredited)"},
           {"Cast", "1", "Hamish O'Rourke", kHamish, kHost},
           {"Cast", "1", "Ysolde Marr", kYsolde, "(uncredited)"},
           {"Directed by", "2", "Wendeline Harrowgate", kWendeline, ""},
           {"Writing credits", "3", "Corin Ashdown", kCorin, "screenplay"},
       }},
      {"full_credits_page.html",
       PageLayout::FullCredits,
       {
           {"Series Directed by", "1", "Wendeline Harrowgate", kWendeline,
            "(8 episodes, 2014-2016)"},
           {"Series Directed by", "1", "Jonas Abernethy-Kwan", kJonas, ""},
           {"Series Writing Credits (WGA)", "2", "Corin Ashdown", kCorin,
            "(created by) (12 episodes, 2014-2017)"},
           {"Cast", "3", "Orla Penhallow", kOrla, "[[Maud Tremayne]] (12 episodes, 2014-2017)"},
           {"Cast", "3", "Benedikt Ćosić", kBenedikt,
            "[[Harbour Master]]<br />[[Narrator]] (voice) (1 episode, 2015)"},
           {"Cast", "3", "Del Aubertin", kDelphine,
            "[[Ferry Nurse]] (uncredited) (2 episodes, 2016)"},
           {"Cast", "3", "Hamish O'Rourke", kHamish, kHost},
           {"Cast", "3", "Ysolde Marr", kYsolde, "(uncredited)"},
           {"Produced by", "4", "Fenella Quist", kFenella, "producer (10 episodes, 2014-2017)"},
           {"Produced by", "4", "Arvo Lindqvist", kArvo, "executive producer (uncredited)"},
           {"Casting By", "5", "Odile Strand-Veer", kOdile, ""},
       }},
      {"full_credits_page_copy.html",
       PageLayout::FullCredits,
       {
           {"Cast", "1", "Benedikt Ćosić", kBenedikt,
            "[[Harbour Master]]<br />[[Narrator]] (voice) (1 episode, 2015)"},
           {"Cast", "1", "Del Aubertin", kDelphine,
            "[[Ferry Nurse]] (uncredited) (2 episodes, 2016)"},
           {"Cast", "1", "Hamish O'Rourke", kHamish, kHost},
           {"Cast", "1", "Ysolde Marr", kYsolde, "(uncredited)"},
           {"Produced by", "2", "Fenella Quist", kFenella, "producer (10 episodes, 2014-2017)"},
       }},
      {"list_page.html",
       PageLayout::List,
       {
           {"Directors", "1", "Wendeline Harrowgate", kWendeline, "(8 episodes, 2014–2016)"},
           {"Directors", "1", "Jonas Abernethy-Kwan", kJonas, ""},
           {"Writers", "2", "Corin Ashdown", kCorin, "created by (12 episodes, 2014–2017)"},
           {"Cast", "3", "Orla Penhallow", kOrla, "[[Maud Tremayne]] (12 episodes, 2014–2017)"},
           {"Cast", "3", "Benedikt Ćosić", kBenedikt,
            "[[Harbour Master]]<br />[[Narrator]] (voice) (1 episode, 2015)"},
           {"Cast", "3", "Del Aubertin", kDelphine,
            "[[Ferry Nurse]] (uncredited) (2 episodes, 2016)"},
           {"Cast", "3", "Hamish O'Rourke", kHamish,
            "[[Himself - Host]] (segment \"Low Tide\") (archive footage)"},
           {"Cast", "3", "Ysolde Marr", kYsolde, "(uncredited)"},
           {"Producers", "4", "Fenella Quist", kFenella, "producer (10 episodes, 2014–2017)"},
           {"Producers", "4", "Arvo Lindqvist", kArvo, "executive producer (uncredited)"},
           {"Casting Directors", "5", "Odile Strand-Veer", kOdile, "casting director"},
       }},
      {"list_page_copy.html",
       PageLayout::List,
       {
           {"Cast", "1", "Benedikt Ćosić", kBenedikt,
            "[[Harbour Master]]<br />[[Narrator]] (voice) (1 episode, 2015)"},
           {"Cast", "1", "Del Aubertin", kDelphine,
            "[[Ferry Nurse]] (uncredited) (2 episodes, 2016)"},
           {"Cast", "1", "Hamish O'Rourke", kHamish,
            "[[Himself - Host]] (segment \"Low Tide\") (archive footage)"},
           {"Cast", "1", "Ysolde Marr", kYsolde, "(uncredited)"},
           {"Producers", "2", "Fenella Quist", kFenella, "producer (10 episodes, 2014–2017)"},
       }},
  };
}

}  // namespace

// gtest finds this through argument-dependent lookup because it is in RecordRow's namespace;
// fields print in declaration order, separated by " | ".
void PrintTo(const RecordRow& row, std::ostream* out) {
  *out << "{" << row.section << " | " << row.number << " | " << row.name << " | " << row.address
       << " | " << row.role << "}";
}

// The function-local static is built once, safely on first use, and the returned reference stays
// valid for the rest of the run.
const std::vector<LayoutFixture>& LayoutFixtures() {
  static const std::vector<LayoutFixture> kFixtures = MakeFixtures();
  return kFixtures;
}

// Returns copies in the order of LayoutFixtures; a layout with no fixtures gives an empty vector.
std::vector<LayoutFixture> FixturesOf(PageLayout layout) {
  std::vector<LayoutFixture> fixtures;
  for (const LayoutFixture& fixture : LayoutFixtures()) {
    if (fixture.layout == layout) fixtures.push_back(fixture);
  }
  return fixtures;
}

// Binary mode keeps "\r\n" intact so that Glued can strip both bytes. A file that cannot be opened
// inserts nothing and gives an empty string, which then fails to match the fixture's expected
// records.
std::string ReadFixture(std::string_view file) {
  std::ifstream in(std::string(PLEVORIN_LAYOUT_FIXTURES) + "/" + std::string(file),
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Records are read from row 1 through table.count inclusive, so an empty table gives no rows.
std::vector<RecordRow> RecordsOf(const ArrayOfFiles& table) {
  std::vector<RecordRow> rows;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    rows.push_back({GetCellText(table, r, kCastSectionField, false),
                    GetCellText(table, r, kCastSectionNumberField, false),
                    GetCellText(table, r, kCastNameField, false),
                    GetCellText(table, r, kCastUrlField, false),
                    GetCellText(table, r, kCastRoleField, false)});
  }
  return rows;
}

// Each call prepares its own table and writer, so reading the same page twice, as the fixture
// tests do, starts from the same empty state.
std::vector<RecordRow> ReadWith(LayoutReader reader, std::string_view page) {
  ArrayOfFiles table;
  PrepareCastTable(table);
  const TemplateList templates;
  CastRecordWriter writer(table, templates);
  reader(page, writer);
  return RecordsOf(table);
}

// Removes every '\n' and '\r' and inserts nothing in their place, so "a\r\nb" becomes "ab"; text
// on both sides of a line break runs together.
std::string Glued(std::string_view text) {
  std::string glued;
  for (const char c : text) {
    if (c != '\n' && c != '\r') glued += c;
  }
  return glued;
}

}  // namespace plevorin
