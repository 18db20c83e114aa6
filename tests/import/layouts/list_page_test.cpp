/*
 * Tests ReadListPage on the saved fixtures of the list layout, as stored and glued, and on pages
 * built from Item. The cases fix how list items are found by their exact test id, how a section
 * comes from an h3 title or a "sub-section-" container, and how the role text is built from spans,
 * character links, episode buttons and bullets. They also fix where an item's text ends.
 */
#include "import/layouts/list_page.h"

#include <gtest/gtest.h>

#include "tests/import/layouts/layout_fixtures.h"

namespace plevorin {
namespace {

// The stored and glued pages must give identical records.
TEST(ReadListPage, FixturesSavedCopiedAndGlued) {
  for (const LayoutFixture& fixture : FixturesOf(PageLayout::List)) {
    SCOPED_TRACE(fixture.file);
    const std::string page = ReadFixture(fixture.file);
    EXPECT_EQ(ReadWith(ReadListPage, page), fixture.records);
    EXPECT_EQ(ReadWith(ReadListPage, Glued(page)), fixture.records);
  }
}

// One item with the name link and `rest` after it.
std::string Item(std::string_view rest) {
  // The link carries the class "name-credits--title-text", so it is chosen over other person links
  // in the item, as the head shot case shows.
  return "<li data-testid=\"name-credits-list-item\"><a class=\"name-credits--title-text\" "
         "href=\"/name/nm1/\">Ann</a>" +
         std::string(rest) + "</li>";
}

// An item before any title is dropped unless a character link puts it in the cast. The
// "sub-section-cast" container overrides a title such as "Cast 42", while any other container
// keeps the title. A test id with a suffix matches no item. A button counts only as "3 episodes",
// given in parentheses, and "More" is dropped. Text stops at the item's own closing li, at a
// title, or before a tag whose text holds a container id. A title inside an item starts section 2
// for the next item. Words inside one character link join with a space, and separate links join
// with "<br />".
TEST(ReadListPage, ItemsSectionsAndRoles) {
  const std::string ann = "https://www.imdb.com/name/nm1/";
  // The target contains "/characters/", so this link is read as a character and never as the
  // person.
  const std::string character = "<a href=\"/title/tt1/characters/nm1\">Nurse</a>";
  struct {
    const char* name;
    std::string page;
    std::vector<RecordRow> records;
  } const cases[] = {
      {"empty", "", {}},
      {"crew item before any title or container", Item("<span>grip</span>"), {}},
      {"cast item before any title or container",
       Item(character),
       {{"Cast", "1", "Ann", ann, "[[Nurse]]"}}},
      {"the cast container names the section whatever the title says",
       "<h3 class=\"ipc-title__text\">Cast 42</h3><div data-testid=\"sub-section-cast\">" +
           Item("") + "</div>",
       {{"Cast", "1", "Ann", ann, ""}}},
      {"an opaque container keeps the title",
       "<h3 class=\"ipc-title__text\">Stunts</h3><div data-testid=\"sub-section-c0f3e9\">" +
           Item("<div class=\"name-credits--crew-metadata\">stunt double</div>") + "</div>",
       {{"Stunts", "1", "Ann", ann, "stunt double"}}},
      {"an item of another test id names nobody",
       "<h3 class=\"ipc-title__text\">Stunts</h3><li data-testid=\"name-credits-list-item-x\">"
       "<a href=\"/name/nm1/\">Ann</a></li>",
       {}},
      {"the head shot link shows no text, the named link wins",
       "<h3 class=\"ipc-title__text\">Stunts</h3><li data-testid=\"name-credits-list-item\"><a "
       "href=\"/name/nm2/\"><img alt=\"Bo\"></a><a href=\"/name/nm3/\">Cy</a><a "
       "class=\"name-credits--title-text\" href=\"/name/nm1/\">Ann</a></li>",
       {{"Stunts", "1", "Ann", ann, ""}}},
      {"a button that is no episode count is no text",
       "<h3 class=\"ipc-title__text\">Stunts</h3>" +
           Item("<span>stunts</span><button>More</button>"),
       {{"Stunts", "1", "Ann", ann, "stunts"}}},
      {"episode count without years",
       "<h3 class=\"ipc-title__text\">Stunts</h3>" + Item("<button>3 episodes</button>"),
       {{"Stunts", "1", "Ann", ann, "(3 episodes)"}}},
      {"a bullet that follows no count stays",
       "<h3 class=\"ipc-title__text\">Stunts</h3>" +
           Item("<span>stunts</span><span>&bull;</span><span>rigging</span>"),
       {{"Stunts", "1", "Ann", ann, "stunts • rigging"}}},
      {"the item ends with its own list item, not at the next title",
       "<div data-testid=\"sub-section-cast\"><ul>" +
           Item("<ul><li>" + character + "</li></ul><span>(voice)</span>") +
           "</ul></div><footer><a href=\"/help\">Help</a> Conditions of Use</footer>",
       {{"Cast", "1", "Ann", ann, "[[Nurse]] (voice)"}}},
      {"a title inside an item ends the item's text there",
       "<h3 class=\"ipc-title__text\">Stunts</h3>" +
           Item("<h3 class=\"ipc-title__text\">Crew</h3><span>grip</span>") +
           Item("<span>rigging</span>"),
       {{"Stunts", "1", "Ann", ann, ""}, {"Crew", "2", "Ann", ann, "rigging"}}},
      {"a container's test id in a text ends the item's text before that text's tag",
       "<h3 class=\"ipc-title__text\">Stunts</h3>" +
           Item("<span>grip</span><span>see sub-section-cast</span>"),
       {{"Stunts", "1", "Ann", ann, "grip"}}},
      {"a container, then a title, before the first item",
       "<div data-testid=\"sub-section-x1\"><h3 class=\"ipc-title__text\">Stunts</h3>" +
           Item("<span>grip</span>") + "<div data-testid=\"sub-section-cast\">" +
           Item("<span>Nurse</span>"),
       {{"Stunts", "1", "Ann", ann, "grip"}, {"Cast", "2", "Ann", ann, "[[Nurse]]"}}},
      {"words of one character link stay together",
       "<div data-testid=\"sub-section-cast\">" +
           Item("<a href=\"/title/tt1/characters/nm1\"><span>Ferry</span> <b>Nurse</b></a>"
                "<a href=\"/title/tt1/characters/nm1\">Cook</a>") +
           "</div>",
       {{"Cast", "1", "Ann", ann, "[[Ferry Nurse]]<br />[[Cook]]"}}},
  };
  // Each built page goes through a fresh table and must match its records exactly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadWith(ReadListPage, c.page), c.records);
  }
}

}  // namespace
}  // namespace plevorin
