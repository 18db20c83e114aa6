/*
 * Tests ReadCombinedPage on the saved fixtures of its layout and on short inline pages. Each
 * fixture is read twice, as stored and with its line breaks removed by Glued, and both reads must
 * give the same records, so the reader cannot depend on where lines break. The inline cases fix
 * which rows are dropped because they name no person or come before any section.
 */
#include "import/layouts/combined_page.h"

#include <gtest/gtest.h>

#include "tests/import/layouts/layout_fixtures.h"

namespace plevorin {
namespace {

// Both reads compare against the same expected records, so a difference between the stored and
// glued pages shows up as a failure under that file's trace.
TEST(ReadCombinedPage, FixturesSavedCopiedAndGlued) {
  for (const LayoutFixture& fixture : FixturesOf(PageLayout::Combined)) {
    SCOPED_TRACE(fixture.file);
    const std::string page = ReadFixture(fixture.file);
    EXPECT_EQ(ReadWith(ReadCombinedPage, page), fixture.records);
    EXPECT_EQ(ReadWith(ReadCombinedPage, Glued(page)), fixture.records);
  }
}

// A crew row needs a preceding h5 title, and a heading outside table rows sets no section. A row
// in a table of class "cast" is recorded under Cast even with a "Director:" heading before it. In
// the nested case only the inner row is read, which shows that rows come from the innermost table.
// Separator and blank cells leave an empty role.
TEST(ReadCombinedPage, RowsThatNameNobodyOrNoSection) {
  struct {
    const char* name;
    std::string_view page;
    std::vector<RecordRow> records;
  } const cases[] = {
      {"empty", "", {}},
      {"crew row before any h5 title",
       "<table><tr><td><a href=\"/name/nm1/\">Ann</a></td><td>grip</td></tr></table>",
       {}},
      {"overview heading outside rows names no section",
       "<h5>Director:</h5><div class=\"info-content\"><a href=\"/name/nm1/\">Ann</a></div>"
       "<table><tr><td><a href=\"/name/nm2/\">Bo</a></td><td>grip</td></tr></table>",
       {}},
      {"cast row without a person link",
       "<table class=\"cast\"><tr><td class=\"nm\">Ann</td><td class=\"char\">Nurse</td></tr>"
       "</table>",
       {}},
      {"only separator and blank cells after the crew link",
       "<table><tr><td colspan=\"3\"><h5>Music by</h5></td></tr><tr><td><a "
       "href=\"/name/nm1/\">Ann</a></td><td> &hellip; </td><td>&nbsp;</td></tr></table>",
       {{"Music by", "1", "Ann", "https://www.imdb.com/name/nm1/", ""}}},
      {"a layout table around the page keeps the rows inside it",
       "<table><tr><td><h5>Director:</h5><table class=\"cast\"><tr><td class=\"nm\"><a "
       "href=\"/name/nm1/\">Ann</a></td><td class=\"char\">Nurse</td></tr></table></td></tr>"
       "</table>",
       {{"Cast", "1", "Ann", "https://www.imdb.com/name/nm1/", "[[Nurse]]"}}},
  };
  // Each inline page is read into a fresh table and compared with its records.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadWith(ReadCombinedPage, c.page), c.records);
  }
}

}  // namespace
}  // namespace plevorin
