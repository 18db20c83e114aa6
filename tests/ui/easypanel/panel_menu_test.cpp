/*
 * Tests the panels' shared popup menu. It checks the order of the entries, their captions and
 * their check marks, and that every panel's buttons open this one menu. It also checks that
 * clicking an entry acts on the panel whose button the menu was opened on. The fixture's Command
 * helper sets the menu's popup component first and then clicks the entry with the given name, so
 * each command sees the same sender a real click would give it. Commands opened on no button, on
 * the form, or through an unknown entry must leave the window unchanged. Menus that are replaced
 * while one of their own commands runs are kept until a later point and then freed.
 */
#include "ui/easypanel/panel_menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/popup_menu.h"
#include "tests/ui/easypanel/main_window.h"
#include "ui/GPanel/gpanel.h"
#include "ui/easypanel/panel_modes.h"

namespace plevorin {
namespace {

// Adds only helpers on top of MainWindowTest. Command finds entries by Name, not by position, so
// its callers do not depend on the menu's order.
class PanelMenu : public MainWindowTest {
 protected:
  // Clicks the entry named `key` of the menu as opened on `button` (null: on nothing).
  void Command(std::string_view key, TControl* button) {
    TPopupMenu& menu = *m_.PanelMenu;
    // Set before the click so the command can find its panel through the popup component; null
    // imitates a menu opened on nothing.
    menu.SetPopupComponent(button);
    TMenuItem& items = menu.Items();
    // A linear search that clicks the first entry with a matching name and returns, so an entry
    // with a repeated name is never reached.
    for (int i = 0; i < items.Count(); ++i) {
      if (items.Items(i)->Name() == key) {
        items.Items(i)->Click();
        return;
      }
    }
    // A missing key records a failure but lets the test continue, so one stale name does not hide
    // the results of the other rows.
    ADD_FAILURE() << "no entry " << key;
  }
  TControl* ButtonOf(TPanel* panel) { return Entry(panel).TitleButton; }
};

// Compares each entry's caption, name, check mark and enabled state with the table, in order.
TEST_F(PanelMenu, EntriesInOrderWithTheirCheckMarks) {
  struct Row {
    const char* caption;
    const char* name;
    bool checked;
  };
  // Separators are entries with the caption "-" and an empty name. At start-up only the L layout
  // and the one-column width carry a check mark.
  const Row rows[] = {
      {"Toggle: Panel normal/maximized (ctrl-doubleclick)", "only1panel", false},
      {"Toggle: Panel normal/full height (doubleclick)", "maximizeminimize", false},
      {"Collapse all panels", "collapseall", false},
      {"Uncollapse all panels", "maximizeall", false},
      {"-", "", false},
      {"Horizontal-Top layout", "hortop", false},
      {"Horizontal-Bottom layout", "horbot", false},
      {"L layout", "llay", true},
      {"Vertical layout", "vertleft", false},
      {"1 column width", "col1", true},
      {"2 columns width", "col2", false},
      {"-", "", false},
      {"-", "", false},
      {"Toggle: Titlebar visible/hidden", "toggletitlebar", false},
      {"Hide all titlebars", "hidealltitlebars", false},
      {"Show all titlebars", "UnhideAllTitleBars", false},
      {"-", "", false},
      {"Make all panels flat", "ChangeStyleFlat", false},
      {"Make all panels raised", "ChangeStyleRaised", false},
      {"Make all panels lowered+raised", "ChangeStyleLoweredRaised", false},
      {"Make all panels lowered", "ChangeStyleLowered", false},
  };
  const TMenuItem& items = m_.PanelMenu->Items();
  // Asserted, not expected, so the loop below cannot index past the end of rows when the menu has
  // grown.
  ASSERT_EQ(items.Count(), static_cast<int>(std::size(rows)));
  for (int i = 0; i < items.Count(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.caption);
    EXPECT_EQ(items.Items(i)->Caption(), row.caption);
    EXPECT_EQ(items.Items(i)->Name(), row.name);
    EXPECT_EQ(items.Items(i)->Checked(), row.checked);
    EXPECT_TRUE(items.Items(i)->Enabled());
  }
  // The title button and the panel button of all four panels must open this same menu object,
  // compared by address.
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) {
    EXPECT_EQ(Entry(panel).TitleButton->PopupMenu(), m_.PanelMenu.get());
    EXPECT_EQ(Entry(panel).PanelButton->PopupMenu(), m_.PanelMenu.get());
  }
}

TEST_F(PanelMenu, CommandsOnThePanelThatOpenedTheMenu) {
  struct Row {
    const char* name;
    const char* key;
    std::function<bool()> done;
  };
  // The predicates test the panel the menu was opened on (index 1) where that matters. For
  // example, the title bar toggle must hide Panel2's bar while Panel1's stays visible.
  const Row rows[] = {
      {"alone", "only1panel", [this] { return m_.SoloMode && !Panel1->Visible(); }},
      {"full height", "maximizeminimize",
       [this] { return m_.FullHeightMode && m_.Panels[1].FullHeight; }},
      {"collapse all", "collapseall",
       [this] { return m_.Panels[0].Collapsed && m_.Panels[3].Collapsed; }},
      {"title bar", "toggletitlebar",
       [this] { return !m_.Panels[1].TitleBar->Visible() && m_.Panels[0].TitleBar->Visible(); }},
      {"hide all title bars", "hidealltitlebars",
       [this] { return !m_.Panels[3].TitleBar->Visible(); }},
      {"hortop", "hortop", [this] { return m_.StyleFlags == 2; }},
      {"horbot", "horbot", [this] { return m_.StyleFlags == 1026; }},
      {"vertleft", "vertleft", [this] { return m_.Grouping == "3012"; }},
      {"flat", "ChangeStyleFlat",
       [this] { return Panel3->BorderStyle() == TBorderStyle::bsSingle; }},
      {"lowered", "ChangeStyleLowered",
       [this] { return Panel3->BevelOuter() == TBevelCut::bvLowered; }},
      {"two columns", "col2",
       [this] { return form_->Constraints().MinWidth() == FrameW() + 2 * 265 + 8; }},
  };
  // Each row runs one command on Panel2's title button and checks its effect. It then undoes every
  // mode and style, so the next row starts from the start-up bounds.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Command(row.key, ButtonOf(Panel2));
    EXPECT_TRUE(row.done());
    // Back to the start-up state for the next row.
    LeaveModes(m_, false);
    // These reverse commands are opened on nothing, because they work without the button of a
    // panel.
    Command("maximizeall", nullptr);
    Command("UnhideAllTitleBars", nullptr);
    Command("ChangeStyleRaised", nullptr);
    Command("llay", nullptr);
    Command("col1", nullptr);
    // Start-up layout: the left column at x 8 holds 294 and 294 (8 + 294 + 8 = 310). The right
    // column at x 393 (8 + 377 + 8) holds 136 on top and 452 below it, at 8 + 136 + 8 = 152.
    EXPECT_EQ(PanelBounds(),
              (std::vector<TRect>{Bounds(8, 8, 377, 294), Bounds(8, 310, 377, 294),
                                  Bounds(393, 152, 377, 452), Bounds(393, 8, 377, 136)}));
  }
}

// With the title bars hidden, the menu is opened on Panel4's panel button and must still find
// Panel4.
TEST_F(PanelMenu, ThePanelButtonOpensItWhileTheTitleBarIsHidden) {
  Command("hidealltitlebars", nullptr);
  Command("maximizeminimize", Entry(Panel4).PanelButton);
  EXPECT_TRUE(Entry(Panel4).FullHeight);
}

// Panel commands opened on nothing, or on the form itself, must change no mode and no title bar,
// and must cause no form resize.
TEST_F(PanelMenu, PanelCommandsNeedTheButtonOfAPanel) {
  Command("only1panel", nullptr);
  Command("maximizeminimize", form_.get());
  Command("toggletitlebar", nullptr);
  EXPECT_FALSE(m_.SoloMode);
  EXPECT_FALSE(m_.FullHeightMode);
  EXPECT_TRUE(Entry(Panel1).TitleBar->Visible());
  EXPECT_TRUE(formResizes_.empty()) << "nothing happened";
}

TEST_F(PanelMenu, EntriesThatAreNoCommandDoNothing) {
  // "hortop2" only starts like a known command. If it were matched by prefix, the layout style
  // would leave kStyleLLay.
  TMenuItem& stray = m_.PanelMenu->Items().AddItem("Stray", "hortop2",
                                                   [this](TObject* s) { PanelCommand(m_, s); });
  stray.Click();
  PanelCommand(m_, nullptr);
  PanelCommand(m_, form_.get());
  EXPECT_EQ(m_.StyleFlags, kStyleLLay);
  EXPECT_TRUE(formResizes_.empty());
}

// Each column-width command replaces the menu while one of its own entries is running. Afterwards
// exactly one retired menu is kept, the one just clicked, so the earlier ones have been freed.
TEST_F(PanelMenu, ReplacedMenusLiveThroughTheirCommandAndAreFreedLater) {
  for (int i = 0; i < 5; ++i) {
    const TPopupMenu* clicked = m_.PanelMenu.get();
    Command(i % 2 == 0 ? "col2" : "col1", ButtonOf(Panel1));
    ASSERT_EQ(m_.RetiredMenus.size(), 1u) << "earlier menus freed";
    EXPECT_EQ(m_.RetiredMenus.front().get(), clicked) << "the command's own menu kept";
  }
  // A relayout outside any command still leaves exactly one retired menu, and no menu command is
  // counted as running.
  Relayout(m_, true);
  EXPECT_EQ(m_.RetiredMenus.size(), 1u) << "only the one just replaced";
  EXPECT_EQ(m_.MenuCommandsRunning, 0);
}

}  // namespace
}  // namespace plevorin
