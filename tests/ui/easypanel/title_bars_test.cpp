/*
 * Tests the title bars of the four panels. It covers their size and gradient settings, where the
 * caption and the collapse button are placed, and the colours derived from each panel's own
 * colour. It also covers the small panel buttons that appear when title bars are hidden, and
 * checks that a visibility request which changes nothing runs no layout.
 */
#include "ui/easypanel/title_bars.h"

#include <gtest/gtest.h>

#include "platform/bevel.h"
#include "platform/label.h"
#include "tests/ui/easypanel/main_window.h"
#include "ui/GPanel/gpanel.h"

namespace plevorin {
namespace {

using TitleBars = MainWindowTest;

// Each bar is two pixels narrower than its panel because it sits inside the bevel. The caption is
// centred on the bar's midpoint, 12, but is never placed above the top.
TEST_F(TitleBars, EveryPanelShowsATitleBarWithItsCaptionAndCollapseButton) {
  const char* captions[] = {"Paste IMDB here", "Wiki output", "Data Explorer", "Options"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(captions[i]);
    const PanelEntry& e = m_.Panels[static_cast<std::size_t>(i)];
    EXPECT_TRUE(e.TitleBar->Visible());
    EXPECT_EQ(e.TitleBar->Height(), 24);
    EXPECT_EQ(e.TitleBar->Width(), e.PanelField->Width() - 2) << "inside the panel's bevel";
    EXPECT_FALSE(e.TitleBar->Horizontal());
    EXPECT_EQ(e.TitleBar->Percent(), 20);
    EXPECT_EQ(e.CaptionLabel->Caption(), captions[i]);
    EXPECT_EQ(e.CaptionLabel->Left(), 5);
    EXPECT_EQ(e.CaptionLabel->Top(), std::max(0, 12 - e.CaptionLabel->Height() / 2));
    // 377 wide, less the raised bevel (2), the button and the bevel height.
    EXPECT_EQ(e.TitleButton->BoundsRect(), Bounds(377 - 2 - 18 - 2, 2, 18, 18));
    EXPECT_TRUE(e.TitleButton->Visible());
    EXPECT_FALSE(e.PanelButton->Visible());
    EXPECT_EQ(e.TitleButton->Hint(), "Collapse/Restore this panel's size");
    EXPECT_TRUE(e.Bevel->Visible());
    // The 2-pixel bevel takes the bar's bottom two rows, 22 and 23.
    EXPECT_EQ(e.Bevel->BoundsRect(), Bounds(0, 22, e.TitleBar->Width(), 2));
  }
}

// With an explicit colour, the background runs own, own two steps lighter, own, at 80 percent and
// horizontal. The title bar runs two steps darker, one step lighter than that, then two steps
// darker again.
TEST_F(TitleBars, ColoursFollowThePanelsOwnColour) {
  Panel3->SetColor(RGB(200, 220, 240));
  SetPanelSpec(m_, *Panel3, "100|30", true);
  const PanelEntry& e = Entry(Panel3);
  const TColor own = RGB(200, 220, 240);
  EXPECT_EQ(e.OwnColor, own);
  EXPECT_EQ(e.Background->Color_1(), own);
  EXPECT_EQ(e.Background->Color_2(), Lighten(Lighten(own, 1), 1));
  EXPECT_EQ(e.Background->Color_3(), own);
  EXPECT_EQ(e.Background->Percent(), 80);
  EXPECT_TRUE(e.Background->Horizontal());
  const TColor dark = Darken(Darken(own, 1), 1);
  EXPECT_EQ(e.TitleBar->Color_1(), dark);
  EXPECT_EQ(e.TitleBar->Color_2(), Lighten(dark, 1));
  EXPECT_EQ(e.TitleBar->Color_3(), dark);
  EXPECT_EQ(e.TitleButton->Color(), own);
  // The default panel colour is a system colour: shaded from its value, not its code.
  const PanelEntry& plain = Entry(Panel1);
  EXPECT_EQ(plain.TitleBar->Color_1(), Darken(Darken(ColorToRGB(clBtnFace), 1), 1));

  // With GradientTitleBars off, the middle background colour becomes the passed colour itself.
  m_.GradientTitleBars = false;
  ApplyPanelColours(m_, 2, clRed);
  EXPECT_EQ(e.Background->Color_2(), clRed);
}

TEST_F(TitleBars, HidingAllShowsTheSmallButtonsAndLowersTheMinimums) {
  // Hiding all title bars takes the 24 title pixels off each minimum (Panel1 goes from 94 to 70)
  // and 4 * 24 off the form's minimum height.
  HideAllTitleBars(m_);
  const int minimums[] = {70, 20, 30, 30};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const PanelEntry& e = m_.Panels[static_cast<std::size_t>(i)];
    EXPECT_FALSE(e.TitleBar->Visible());
    EXPECT_EQ(e.MinHeight, minimums[i]);
    EXPECT_FALSE(e.TitleButton->Visible());
    EXPECT_TRUE(e.PanelButton->Visible());
    // In the panel's top-right corner: a lone one-pixel bevel does not count.
    EXPECT_EQ(e.PanelButton->BoundsRect(), Bounds(377 - 6, 0, 6, 6));
    EXPECT_EQ(e.Background->BoundsRect().Top, 1) << "the contents move up";
  }
  EXPECT_EQ(form_->Constraints().MinHeight(), FrameH() + 19 + 8 + 278 - 4 * 24);
  ShowAllTitleBars(m_);
  for (const PanelEntry& e : m_.Panels) {
    // Stops at the first unused entry, which is one with no panel field.
    if (e.PanelField == nullptr) break;
    EXPECT_TRUE(e.TitleBar->Visible());
    EXPECT_EQ(e.TitleBar->Height(), 24);
    EXPECT_FALSE(e.PanelButton->Visible());
  }
  EXPECT_EQ(Entry(Panel1).MinHeight, 94);
}

TEST_F(TitleBars, ThePanelButtonKeepsClearOfABorder) {
  // With a single border, the panel button sits 2 pixels further in from the placed width.
  Panel2->SetBorderStyle(TBorderStyle::bsSingle);
  SetTitleBarVisible(m_, 1, false, true);
  const PanelEntry& e = Entry(Panel2);
  EXPECT_EQ(e.PanelButton->Left(), e.PlacedWidth - 6 - 2);
  EXPECT_EQ(e.PanelButton->Top(), 0);
  EXPECT_EQ(e.TitleButton->Visible(), false);
}

TEST_F(TitleBars, SettingTheVisibilityItAlreadyHasDoesNothing) {
  // Index 1 is already visible, and indices 7 and -1 are out of range, so all three calls are
  // no-ops. A real toggle then runs exactly one form resize.
  SetTitleBarVisible(m_, 1, true, true);
  SetTitleBarVisible(m_, 7, false, true);
  SetTitleBarVisible(m_, -1, false, true);
  EXPECT_TRUE(formResizes_.empty()) << "no layout ran";
  ToggleTitleBar(m_, 1, true);
  EXPECT_FALSE(Entry(Panel2).TitleBar->Visible());
  EXPECT_EQ(formResizes_.size(), 1u);
}

}  // namespace
}  // namespace plevorin
