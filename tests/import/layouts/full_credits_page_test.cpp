/*
 * Tests ReadFullCreditsPage on the saved fixtures of its layout, as stored and with line breaks
 * removed, and on inline pages that fix how headings, label rows and cast rows before any heading
 * are handled. A separate test checks how FullCreditsSectionTitle turns a cast heading into a
 * section name.
 */
#include "import/layouts/full_credits_page.h"

#include <gtest/gtest.h>

#include "tests/import/layouts/layout_fixtures.h"

namespace plevorin {
namespace {

// A reader that only works with line breaks in the page fails the second comparison.
TEST(ReadFullCreditsPage, FixturesSavedCopiedAndGlued) {
  for (const LayoutFixture& fixture : FixturesOf(PageLayout::FullCredits)) {
    SCOPED_TRACE(fixture.file);
    const std::string page = ReadFixture(fixture.file);
    EXPECT_EQ(ReadWith(ReadFullCreditsPage, page), fixture.records);
    EXPECT_EQ(ReadWith(ReadFullCreditsPage, Glued(page)), fixture.records);
  }
}

// A crew row before any heading is dropped, but a row with a "character" cell goes to Cast without
// a heading. An h4 of class "inline" sets no section, and a "castlist_label" row is skipped even
// if it holds a person link. A trailing "&nbsp;" is trimmed from the heading. For crew, the "..."
// cell is passed over and "composer" becomes the credit. Under a cast heading, the first
// non-separator cell becomes a character link, "[[x]]", even without a character cell.
TEST(ReadFullCreditsPage, HeadingsLabelsAndCastRowsWithoutHeading) {
  const std::string ann = "https://www.imdb.com/name/nm1/";
  struct {
    const char* name;
    std::string page;
    std::vector<RecordRow> records;
  } const cases[] = {
      {"empty", "", {}},
      {"crew row before any heading",
       "<table><tr><td class=\"name\"><a href=\"/name/nm1/\">Ann"
       "</a></td><td class=\"credit\">grip</td></tr></table>",
       {}},
      {"cast row before any heading is in the cast",
       "<table><tr><td><a href=\"/name/nm1/\">Ann</a></td><td class=\"character\">Nurse</td>"
       "</tr></table>",
       {{"Cast", "1", "Ann", ann, "[[Nurse]]"}}},
      {"a heading of another class names no section",
       "<h4 class=\"inline\">Trivia</h4><table><tr><td class=\"name\"><a href=\"/name/nm1/\">"
       "Ann</a></td><td class=\"credit\">grip</td></tr></table>",
       {}},
      {"a label row names nobody, even with a link",
       "<table><tr><td class=\"castlist_label\"><a href=\"/name/nm1/\">Ann</a></td></tr>"
       "</table>",
       {}},
      {"crew credit from the first cell that is no separator",
       "<h4 class=\"dataHeaderWithBorder\">Music by&nbsp;</h4><table><tr><td><a "
       "href=\"/name/nm1/\">Ann</a></td><td>...</td><td>composer</td></tr></table>",
       {{"Music by", "1", "Ann", ann, "composer"}}},
      {"a row under the cast heading is in the cast without a character cell",
       "<h4 class=\"dataHeaderWithBorder\">cast <span>(in credits order)</span></h4><table>"
       "<tr><td><a href=\"/name/nm1/\">Ann</a></td><td>...</td><td>x</td></tr></table>",
       {{"Cast", "1", "Ann", ann, "[[x]]"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadWith(ReadFullCreditsPage, c.page), c.records);
  }
}

// The note "(in credits order)" and any words after it are dropped, whatever the case of the
// letters. A bare cast heading becomes "Cast" even in capitals, while "Series Cast" keeps its
// prefix. Headings without the note, such as "Casting By" or "Writing Credits (WGA)", stay as they
// are.
TEST(FullCreditsSectionTitle, NotesOfTheCastHeadingGo) {
  struct {
    const char* heading;
    const char* title;
  } const cases[] = {
      {"", ""},
      {"Directed by", "Directed by"},
      {"Writing Credits (WGA)", "Writing Credits (WGA)"},
      {"Cast (in credits order)", "Cast"},
      {"Cast (in credits order) verified as complete", "Cast"},
      {"Cast (in credits order) complete, awaiting verification", "Cast"},
      {"CAST (In Credits Order)", "Cast"},
      {"Series Cast (in credits order)", "Series Cast"},
      {"Casting By", "Casting By"},
  };
  // The heading itself is the trace label, because the cases have no separate names.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(FullCreditsSectionTitle(c.heading), c.title);
  }
}

}  // namespace
}  // namespace plevorin
