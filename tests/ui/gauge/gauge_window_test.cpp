/*
 * Checks the gauge window as built: caption, fixed 120 height, control parents and status bar
 * panels. Also checks how the progress bar and labels follow the form width. The fixture calls
 * AfterConstruction, after which the controls are laid out.
 */
#include "ui/gauge/gauge_window.h"

#include <gtest/gtest.h>

#include "platform/label.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "ui/GPanel/gpanel.h"

namespace plevorin {
namespace {

class GaugeWindowTest : public testing::Test {
 protected:
  GaugeWindowTest() { window_->AfterConstruction(); }
  Owned<TGaugeWindow> window_ = MakeUnowned<TGaugeWindow>();
};

TEST_F(GaugeWindowTest, TheFormAndItsControls) {
  TGaugeWindow& w = *window_;
  EXPECT_EQ(w.Caption(), "Processing...");
  EXPECT_EQ(w.Width(), 456);
  EXPECT_EQ(w.Height(), 120);
  EXPECT_EQ(w.FormBorderStyle(), TFormBorderStyle::bsSizeToolWin);
  EXPECT_EQ(w.Position(), TPosition::poScreenCenter);
  EXPECT_EQ(w.Color(), clSilver);
  EXPECT_EQ(w.Constraints().MinWidth(), 124);
  EXPECT_EQ(w.GPanel2->Parent(), &w);
  EXPECT_FALSE(w.GPanel2->Horizontal());
  EXPECT_EQ(w.GPanel2->Percent(), 60);
  EXPECT_EQ(w.GPanel2->Color(), 13160661);
  EXPECT_EQ(w.Label1->Parent(), w.GPanel2);
  EXPECT_EQ(w.FileLabel2->Font().Name(), "Courier New");
  EXPECT_EQ(w.GradProgress1->Parent(), w.GPanel2);
  EXPECT_EQ(w.GradProgress1->Color(), clWhite);
  EXPECT_EQ(w.Panel1->Parent(), w.GradProgress1);
  EXPECT_EQ(w.GPanel1->Parent(), w.Panel1);
  EXPECT_EQ(w.Label2->Parent(), w.GPanel1);
  EXPECT_EQ(w.Label2->Caption(), "100%");
  ASSERT_EQ(w.StatusBar1->Panels().Count(), 3);
  EXPECT_EQ(w.StatusBar1->Panels().Items(0).Width(), 50);
  EXPECT_EQ(w.StatusBar1->Panels().Items(1).Width(), 80);
  EXPECT_EQ(w.StatusBar1->Panels().Items(2).Width(), 50);
}

TEST_F(GaugeWindowTest, SetSizesSpreadsTheBarOverTheClientWidth) {
  TGaugeWindow& w = *window_;
  // The bar starts 8 pixels in and, like the labels, spans the width less 16: 456 - 16 = 440, and
  // 600 - 16 = 584 after widening.
  EXPECT_EQ(w.GradProgress1->BoundsRect(), Bounds(8, 24, 440, 25));
  EXPECT_EQ(w.Label1->Width(), 440);
  EXPECT_EQ(w.FileLabel2->Width(), 440);
  EXPECT_EQ(w.GPanel2->Width(), 456);
  w.SetWidth(600);
  EXPECT_EQ(w.GradProgress1->Width(), 584);
  EXPECT_EQ(w.FileLabel2->Width(), 584);
}

TEST_F(GaugeWindowTest, TheHeightStaysAtOneHundredAndTwenty) {
  // Any height asked for is replaced by 120, and a width under the 124 minimum is raised to 124.
  window_->SetBounds(0, 0, 500, 300);
  EXPECT_EQ(window_->Height(), 120);
  window_->SetHeight(40);
  EXPECT_EQ(window_->Height(), 120);
  window_->SetWidth(50);
  EXPECT_EQ(window_->Width(), 124);
}

TEST_F(GaugeWindowTest, ClosingFreesTheWindow) {
  TCloseAction action = TCloseAction::caHide;
  // Closeme turns the close action into caFree, so closing frees the window.
  window_->Closeme(nullptr, action);
  EXPECT_EQ(action, TCloseAction::caFree);
}

}  // namespace
}  // namespace plevorin
