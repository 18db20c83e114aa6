// The grid's context menu on the cast-list set-up: its entries and check marks, and the
// commands that change columns, fonts, bands and lines.
#include "ui/easygrid/grid_menu.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/popup_menu.h"
#include "tests/ui/easygrid/answering_dialogs.h"
#include "tests/ui/easygrid/cast_grid.h"

namespace plevorin {
namespace {

// Fixture that hands the scripted dialogs to the binder, so a menu command that opens a dialog
// gets a prepared answer, or a cancel, instead of waiting for a person.
class GridMenu : public testing::Test {
 protected:
  GridMenu() { cast.binder.Dialogs = &dialogs; }

  // Goes through the grid's PopupMenu() on every call, so a check made after a click reads the
  // menu as it is then, rebuilt or not.
  TMenuItem& Items() { return cast.grid.PopupMenu()->Items(); }
  // Matches the first entry whose caption is exactly equal; the separators all read "-", so only
  // the other captions are worth looking up. On a miss it records a non-fatal failure and hands
  // back entry 0 so the test can go on, which needs a menu with at least one entry.
  TMenuItem& Entry(std::string_view caption) {
    for (int i = 0; i < Items().Count(); ++i) {
      if (Items().Items(i)->Caption() == caption) return *Items().Items(i);
    }
    ADD_FAILURE() << "no entry " << caption;
    return *Items().Items(0);
  }
  // Reads the check mark at the menu position each binder column keeps in MenuIndex, in column
  // order rather than menu order; with eight columns the result always has eight values.
  std::vector<bool> ColumnChecks() {
    std::vector<bool> checks;
    for (const ColDataT& c : cast.binder.Columns) {
      checks.push_back(Items().Items(c.MenuIndex)->Checked());
    }
    return checks;
  }

  CastGrid cast;
  AnsweringDialogs dialogs;
};

// The table is the whole menu from top to bottom: the fixed commands with their separators, then
// one entry per column, where only the five columns shown at start-up and the three line and band
// toggles are checked.
TEST_F(GridMenu, AfterStartUpFixedEntriesAndEightColumns) {
  struct Row {
    const char* caption;
    bool checked;
  };
  const Row rows[] = {
      {"Save grid as Html", false},
      {"Print Grid", false},
      {"-", false},
      {"Font..", false},
      {"Proportional Font on/off", false},
      {"Reset Font", false},
      {"-", false},
      {"Grid bands", true},
      {"Vertical lines", true},
      {"Horizontal lines", true},
      {"-", false},
      {"Show all columns (alt-F2)", false},
      {"-", false},
      {"Included", false},
      {"Number", false},
      {"numberoriginal", false},
      {"Section", true},
      {"SectionNumber", true},
      {"Cast", true},
      {"URL", true},
      {"Role", true},
  };
  // Compared first and fatally, so the loop below never reads past the end of rows.
  ASSERT_EQ(Items().Count(), static_cast<int>(std::size(rows)));
  for (int i = 0; i < Items().Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Items().Items(i)->Caption(), rows[i].caption);
    EXPECT_EQ(Items().Items(i)->Checked(), rows[i].checked);
    EXPECT_TRUE(Items().Items(i)->Enabled());
  }
  const TEasyGrid& b = cast.binder;
  // The stored indexes must match the positions in the table: the separators sit at 2, 6 and 10,
  // so FontIndex is 3, BandsIndex 7 and ShowAllIndex 11.
  EXPECT_EQ((std::vector<int>{b.SaveHtmlIndex, b.PrintIndex, b.FontIndex, b.ProportionalFontIndex,
                              b.ResetFontIndex, b.BandsIndex, b.VertLinesIndex, b.HorzLinesIndex,
                              b.ShowAllIndex}),
            (std::vector<int>{0, 1, 3, 4, 5, 7, 8, 9, 11}));
  // Column entries start after the separator at 12, so column i sits at 13 + i and the eighth
  // column at 20.
  for (std::size_t i = 0; i < b.Columns.size(); ++i) {
    EXPECT_EQ(b.Columns[i].MenuIndex, 13 + static_cast<int>(i));
  }
}

TEST_F(GridMenu, ColumnEntriesHideAndShowAllBringsThemBack) {
  cast.Import(10);
  // Clicking a checked column entry hides that column: the header loses "Cast" and keeps the other
  // four in order.
  Entry("Cast").Click();
  EXPECT_EQ(cast.Header(), (std::vector<std::string>{"Section", "SectionNumber", "URL", "Role"}));
  EXPECT_FALSE(Entry("Cast").Checked());  // the rebuilt menu
  // In column order Included, Number, numberoriginal, Section, SectionNumber, Cast, URL, Role: the
  // first three were hidden at start-up and Cast, at index 5, is now hidden too.
  EXPECT_EQ(ColumnChecks(),
            (std::vector<bool>{false, false, false, true, true, false, true, true}));
  // alt-F2 is part of the caption only.
  SendKey(cast.grid, VK_F2, '\0', TShiftFlag::ssAlt);
  // Still unchecked after the key press, so only the menu entry shows the hidden columns.
  EXPECT_FALSE(Entry("Cast").Checked());
  Entry("Show all columns (alt-F2)").Click();
  // Showing all brings back the three hidden at start-up as well as Cast, eight columns in all.
  EXPECT_EQ(ColumnChecks(), std::vector<bool>(8, true));
  EXPECT_EQ(cast.grid.ColCount(), 8);
  // Hiding one column from the full set takes the count from 8 to 7.
  Entry("Number").Click();
  EXPECT_EQ(cast.grid.ColCount(), 7);
  EXPECT_FALSE(Entry("Number").Checked());
}

TEST_F(GridMenu, FontEntries) {
  // The font at bind time, kept to compare heights after each change.
  const TFont designFont = cast.grid.Font();
  // The first toggle switches to Courier New at the same height, the second back to Tahoma, the
  // design face.
  Entry("Proportional Font on/off").Click();
  EXPECT_EQ(cast.grid.Font().Name(), "Courier New");
  EXPECT_EQ(cast.grid.Font().Height(), designFont.Height());
  Entry("Proportional Font on/off").Click();
  EXPECT_EQ(cast.grid.Font().Name(), "Tahoma");

  // Cancelled: nothing changes, and the dialog is gone afterwards.
  Entry("Font..").Click();
  // No fontAnswer is set yet, so the dialog is cancelled; asked counts it and the grid keeps
  // Tahoma.
  EXPECT_EQ(dialogs.asked, 1);
  EXPECT_EQ(cast.grid.Font().Name(), "Tahoma");
  // Only after the binder is handed to the dialog double is fontDialogHeld expected true;
  // FontDialog must be null again once the click returns.
  dialogs.binder = &cast.binder;
  TFont chosen;
  chosen.SetName("Times New Roman");
  chosen.SetSize(14);
  dialogs.fontAnswer = chosen;
  Entry("Font..").Click();
  EXPECT_TRUE(dialogs.fontDialogHeld);
  EXPECT_EQ(dialogs.fontShown, TFont().Name());  // the dialog's own font, not the grid's
  EXPECT_EQ(cast.binder.FontDialog, nullptr);
  EXPECT_EQ(cast.grid.Font().Name(), "Times New Roman");
  EXPECT_EQ(cast.grid.Font().Size(), 14);

  // The font the grid had when it was bound, before its look was applied.
  Entry("Reset Font").Click();
  // Reset goes back to DefaultFont, which has Tahoma and the design height, even after the dialog
  // chose 14 point Times New Roman.
  EXPECT_EQ(cast.grid.Font(), cast.binder.DefaultFont);
  EXPECT_EQ(cast.grid.Font().Name(), "Tahoma");
  EXPECT_EQ(cast.grid.Font().Height(), designFont.Height());
}

// Captureless lambdas convert to plain function pointers, so the table can hold the grid state
// each entry controls. Every entry starts on and checked; a first click turns the state and check
// off, a second turns both back on.
TEST_F(GridMenu, BandsAndLinesToggleWithTheirCheckMarks) {
  struct Row {
    const char* caption;
    bool (*state)(const TAdvStringGrid&);
  };
  const Row rows[] = {
      {"Grid bands", [](const TAdvStringGrid& g) { return g.Bands().Active; }},
      {"Vertical lines",
       [](const TAdvStringGrid& g) { return g.Options().Has(TGridOption::goVertLine); }},
      {"Horizontal lines",
       [](const TAdvStringGrid& g) { return g.Options().Has(TGridOption::goHorzLine); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    TMenuItem& entry = Entry(row.caption);
    entry.Click();
    EXPECT_FALSE(row.state(cast.grid));
    EXPECT_FALSE(entry.Checked());
    entry.Click();
    EXPECT_TRUE(row.state(cast.grid));
    EXPECT_TRUE(entry.Checked());
  }
}

}  // namespace
}  // namespace plevorin
