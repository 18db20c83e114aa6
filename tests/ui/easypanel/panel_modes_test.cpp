/*
 * Tests the panel modes: the animated collapse and restore of one panel, collapsing and
 * uncollapsing all panels, full-height mode and solo mode entered by double-click, and how each
 * mode ends. It also checks that panel constraints and styles come back afterwards. Most tests
 * compare the final bounds with startUp_, the panel bounds taken when the fixture is built.
 * HeldKeys fakes the modifier keys for as long as it lives, so a double-click sees them as
 * pressed. The animation tests read the heights recorded at each pause and check the shape of that
 * sequence through Peaks.
 */
#include "ui/easypanel/panel_modes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/application.h"
#include "platform/bevel.h"
#include "platform/label.h"
#include "tests/ui/easypanel/main_window.h"
#include "ui/GPanel/gpanel.h"
#include "ui/easypanel/title_bars.h"

namespace plevorin {
namespace {

// Returns every strict local maximum, leaving out both ends. For example, {10, 66, 20, 31, 26}
// gives {66, 31}, and a plateau such as {5, 7, 7, 5} gives nothing. With fewer than three values
// the loop never runs.
std::vector<int> Peaks(const std::vector<int>& heights) {
  std::vector<int> peaks;
  for (std::size_t i = 1; i + 1 < heights.size(); ++i) {
    if (heights[i] > heights[i - 1] && heights[i] > heights[i + 1]) peaks.push_back(heights[i]);
  }
  return peaks;
}

// A disabled panel is recognised only by the suffix added to its caption.
bool Disabled(const PanelEntry& e) {
  return e.CaptionLabel->Caption().ends_with(" (Disabled)");
}

// Holds the keyboard's modifier keys for one test.
class HeldKeys {
 public:
  // Set in the constructor and cleared in the destructor, so the override also ends when a fatal
  // assertion leaves the test early.
  explicit HeldKeys(TShiftState keys) { Application().SetKeyboardOverride(keys); }
  ~HeldKeys() { Application().SetKeyboardOverride(std::nullopt); }
  // Copying is deleted, so two objects can never both clear the same override.
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
};

class PanelModes : public MainWindowTest {
 protected:
  // Members are initialised after the base constructor, so this holds the start-up layout that the
  // tests return to.
  const std::vector<TRect> startUp_ = PanelBounds();
};

// "Wiki output" 300 pixels high: column 1 shares 643 - 19 - 8 - 8 - 8.
class CollapseAnimation : public PanelModes {
 protected:
  CollapseAnimation() {
    // 643 - 19 - 8 - 8 - 8 = 600, which Panel1 and Panel2 share as 300 each.
    SetClientSize(778, 643);
    animated_ = Panel2;
    // Records every resize callback, so a test can tell whether it fired during the animation or
    // only after it.
    Panel2->OnResize = [this](TObject* sender) { panelResizes_.push_back(sender); };
  }
  std::vector<TObject*> panelResizes_;
};

// Collapsing falls from 300 to 26 with shrinking bounces (peaks 66, 31, 28), and the neighbour
// takes 600 - 26. Restoring first reaches 300, then dips exactly to 274, then settles at 300.
TEST_F(CollapseAnimation, FallsWithBouncesAndRisesWithADip) {
  ASSERT_EQ(Panel2->Height(), 300);
  Entry(Panel2).TitleButton->Click();
  EXPECT_EQ(Peaks(pausedHeights_), (std::vector<int>{66, 31, 28}));
  EXPECT_EQ(pausedHeights_.back(), 26);
  EXPECT_EQ(Panel2->Height(), 26);
  EXPECT_EQ(Panel1->Height(), 600 - 26) << "its column neighbour grows";
  EXPECT_TRUE(Entry(Panel2).Collapsed);
  EXPECT_EQ(Panel2->Constraints().MinHeight(), 1);
  EXPECT_FALSE(Entry(Panel2).Background->Enabled());
  EXPECT_FALSE(Entry(Panel2).Bevel->Visible());
  // OnResize is detached during the animation, so nothing is recorded while collapsing, yet it
  // must be attached again afterwards.
  EXPECT_TRUE(panelResizes_.empty()) << "detached while it animates";
  EXPECT_TRUE(Panel2->OnResize) << "and attached again";

  pausedHeights_.clear();
  Entry(Panel2).TitleButton->Click();
  const auto top = std::find(pausedHeights_.begin(), pausedHeights_.end(), 300);
  ASSERT_NE(top, pausedHeights_.end());
  EXPECT_EQ(*std::min_element(top, pausedHeights_.end()), 300 - 26) << "the dip";
  EXPECT_EQ(pausedHeights_.back(), 300);
  EXPECT_EQ(Panel2->Height(), 300);
  EXPECT_EQ(Panel1->Height(), 300);
  EXPECT_FALSE(Entry(Panel2).Collapsed);
  EXPECT_FALSE(Entry(Panel2).RestorePending);
  EXPECT_EQ(Panel2->Constraints().MinHeight(), 0);
  EXPECT_TRUE(Entry(Panel2).Background->Enabled());
  // Restoring fires it exactly once, with a null sender, after the animation ends.
  EXPECT_EQ(panelResizes_, std::vector<TObject*>{nullptr}) << "once, after the animation";
}

TEST_F(CollapseAnimation, WithoutAnimationTheHeightChangesAtOnce) {
  m_.Animate = false;
  Entry(Panel2).TitleButton->Click();
  EXPECT_EQ(Panel2->Height(), 26);
  Entry(Panel2).TitleButton->Click();
  EXPECT_EQ(Panel2->Height(), 300);
  EXPECT_TRUE(pausedHeights_.empty());
}

TEST_F(CollapseAnimation, APanelFreedDuringTheAnimationIsLeftAlone) {
  // The pause frees the whole form at the first step. The animation must then stop without
  // touching the freed panel, so only one height is recorded.
  m_.AnimationPause = [this](std::int64_t) {
    pausedHeights_.push_back(Panel2->Height());
    form_.reset();
  };
  Entry(Panel2).TitleButton->Click();
  EXPECT_EQ(pausedHeights_.size(), 1u);
  EXPECT_EQ(form_, nullptr);
}

// CollapseAll sets the heights at once, with no pauses. With every panel 26 high, Panel2's top is
// 8 + 26 + 8 = 42.
TEST_F(PanelModes, CollapseAllAndUncollapseAll) {
  CollapseAll(m_);
  EXPECT_TRUE(pausedHeights_.empty());
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) {
    EXPECT_EQ(panel->Height(), 26);
    EXPECT_TRUE(Entry(panel).Collapsed);
  }
  EXPECT_EQ(Panel2->Top(), 8 + 26 + 8);
  UncollapseAll(m_);
  EXPECT_EQ(PanelBounds(), startUp_);
}

// Restoring a panel that is not collapsed, and index 9, which is past the panels, are both no-ops.
// After SetArrangement(..., "panel1"), Panel2 is hidden and is not collapsed either.
TEST_F(PanelModes, ARequestMatchingTheStateDoesNothing) {
  SetCollapsed(m_, 1, /*restore=*/true, false);
  SetCollapsed(m_, 9, false, false);
  EXPECT_FALSE(Entry(Panel2).Collapsed);
  SetArrangement(m_, "panel1", true);
  SetCollapsed(m_, 1, false, false);
  EXPECT_FALSE(Entry(Panel2).Collapsed) << "a hidden panel";
}

TEST_F(PanelModes, DoubleClickPutsAPanelAtFullHeightAndBack) {
  // Gives Panel4 a minimum of its own, so the test can check that it becomes 1 while Panel4 is
  // collapsed and 30 again after the mode.
  Panel4->Constraints().SetMinHeight(30);
  Entry(Panel3).TitleBar->DblClick();
  EXPECT_TRUE(m_.FullHeightMode);
  EXPECT_TRUE(Entry(Panel3).FullHeight);
  // The collapsed panels are the lighter ones now: Panel3 opens a column of its own.
  EXPECT_EQ(m_.Grouping, "2.301");
  EXPECT_EQ(Panel3->Height(), 604 - 8) << "all of its column";
  for (TPanel* panel : {Panel1, Panel2, Panel4}) {
    SCOPED_TRACE(panel->Name());
    EXPECT_EQ(panel->Height(), 26);
    EXPECT_TRUE(Disabled(Entry(panel)));
    EXPECT_EQ(Entry(panel).TitleBar->Color(), kDisabledPanelColor);
    EXPECT_FALSE(Entry(panel).TitleButton->Visible());
  }
  EXPECT_EQ(Panel4->Constraints().MinHeight(), 1);
  EXPECT_EQ(Entry(Panel3).CaptionLabel->Caption(), "Data Explorer");
  EXPECT_TRUE(Entry(Panel3).Bevel->Visible());

  // Two resizes and a relayout during the mode must not append the suffix a second time.
  SetClientSize(760, 620);
  SetClientSize(778, 631);
  Relayout(m_, true);
  EXPECT_EQ(Entry(Panel1).CaptionLabel->Caption(), "Paste IMDB here (Disabled)")
      << "never accumulates";

  // Double-clicking the caption of a disabled panel ends full height. It restores the bounds, the
  // caption, the title colour and Panel4's own minimum.
  Entry(Panel1).CaptionLabel->DblClick();
  EXPECT_FALSE(m_.FullHeightMode);
  EXPECT_EQ(PanelBounds(), startUp_);
  EXPECT_EQ(Entry(Panel1).CaptionLabel->Caption(), "Paste IMDB here");
  EXPECT_EQ(Entry(Panel1).TitleBar->Color(), Panel1->Color());
  EXPECT_EQ(Panel4->Constraints().MinHeight(), 30) << "its own constraint is back";
}

TEST_F(PanelModes, CtrlDoubleClickShowsAPanelAlone) {
  {
    // The held Ctrl lives only inside these braces, so the second double-click below runs with no
    // key held and still ends solo mode.
    const HeldKeys ctrl(TShiftFlag::ssCtrl);
    Entry(Panel4).TitleBar->DblClick();
  }
  EXPECT_TRUE(m_.SoloMode);
  EXPECT_FALSE(Panel1->Visible());
  EXPECT_FALSE(Panel2->Visible());
  EXPECT_FALSE(Panel3->Visible());
  // Fills the window inside 8-pixel margins: width 778 - 16, height 631 - 19 - 16.
  EXPECT_EQ(Panel4->BoundsRect(), Bounds(8, 8, 778 - 16, 631 - 19 - 16)) << "fills the window";
  EXPECT_FALSE(Disabled(Entry(Panel4)));
  EXPECT_FALSE(Entry(Panel4).TitleButton->Visible());
  EXPECT_EQ(form_->Constraints().MinWidth(), FrameW() + 273);
  EXPECT_EQ(form_->Constraints().MinHeight(), FrameH() + 19 + 8 + 54 + 8);

  Entry(Panel4).TitleBar->DblClick();
  EXPECT_FALSE(m_.SoloMode);
  EXPECT_EQ(PanelBounds(), startUp_);
}

// Only Ctrl on its own selects solo mode. No key, Alt, or Ctrl with Shift all give full height.
// LeaveModes resets both modes between rows.
TEST_F(PanelModes, DoubleClickWithOtherKeysHeld) {
  struct Row {
    const char* name;
    TShiftState keys;
    bool solo, fullHeight;
  };
  const Row rows[] = {
      {"nothing held", TShiftState(), false, true},
      {"ctrl and shift", TShiftState(TShiftFlag::ssCtrl) | TShiftFlag::ssShift, false, true},
      {"alt", TShiftFlag::ssAlt, false, true},
      {"ctrl", TShiftFlag::ssCtrl, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const HeldKeys keys(row.keys);
    Entry(Panel2).TitleBar->DblClick();
    EXPECT_EQ(m_.SoloMode, row.solo);
    EXPECT_EQ(m_.FullHeightMode, row.fullHeight);
    LeaveModes(m_, true);
  }
  // Ctrl stays held from here on. Even so, a panel with SoloAllowed false does not go solo, and
  // neither does any panel under the manual style.
  const HeldKeys ctrl(TShiftFlag::ssCtrl);
  Entry(Panel2).SoloAllowed = false;
  Entry(Panel2).TitleBar->DblClick();
  EXPECT_FALSE(m_.SoloMode) << "not allowed alone";
  SetLayoutStyle(m_, kStyleManual, true);
  Entry(Panel3).TitleBar->DblClick();
  EXPECT_FALSE(m_.SoloMode) << "manual style";
}

// Collapsing all panels ends solo mode, and collapsing the full-height panel ends full-height
// mode. After both, the start-up layout is back.
TEST_F(PanelModes, ModesEndWithThePanelThatCarriesThem) {
  ToggleSolo(m_, 0, true);
  CollapseAll(m_);
  EXPECT_FALSE(m_.SoloMode) << "else no panel would be shown";
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) EXPECT_TRUE(panel->Visible());
  UncollapseAll(m_);
  ToggleFullHeight(m_, 2, true);
  SetCollapsed(m_, 2, false, false);
  EXPECT_FALSE(m_.FullHeightMode);
  UncollapseAll(m_);
  EXPECT_EQ(PanelBounds(), startUp_);
}

// Full height moves from Panel3 to Panel2. Collapsing Panel1 and then leaving full height must
// keep Panel1 at the collapsed minimum of 1 and Panel4 at its own 30. Restoring Panel1 gives back
// its 40.
TEST_F(PanelModes, ConstraintsSurviveAnyOrderOfCommands) {
  Panel1->Constraints().SetMinHeight(40);
  Panel4->Constraints().SetMinHeight(30);
  ToggleFullHeight(m_, 2, true);
  ToggleFullHeight(m_, 1, true);
  EXPECT_TRUE(Entry(Panel2).FullHeight);
  EXPECT_FALSE(Entry(Panel3).FullHeight);
  SetCollapsed(m_, 0, false, false);
  Relayout(m_, true);
  ToggleFullHeight(m_, 1, true);
  EXPECT_FALSE(m_.FullHeightMode);
  EXPECT_EQ(Panel1->Constraints().MinHeight(), 1) << "still collapsed";
  EXPECT_EQ(Panel4->Constraints().MinHeight(), 30);
  SetCollapsed(m_, 0, true, false);
  Relayout(m_, true);
  EXPECT_EQ(Panel1->Constraints().MinHeight(), 40);
}

// Style 0 gives a single border with no outer bevel; style 2 gives a lowered inner bevel over a
// raised outer one. Neither runs a form layout.
TEST_F(PanelModes, AllPanelStylesWithoutRelayout) {
  SetAllPanelStyles(m_, 0);
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) {
    EXPECT_EQ(panel->BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(panel->BevelOuter(), TBevelCut::bvNone);
  }
  EXPECT_TRUE(formResizes_.empty());
  SetAllPanelStyles(m_, 2);
  EXPECT_EQ(Panel3->BevelInner(), TBevelCut::bvLowered);
  EXPECT_EQ(Panel3->BevelOuter(), TBevelCut::bvRaised);
}

}  // namespace
}  // namespace plevorin
