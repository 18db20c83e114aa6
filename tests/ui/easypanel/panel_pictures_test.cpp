// Pictures of the main window in its layouts, for a person to look at; each is checked at a
// few pixels so that a picture that shows the wrong thing fails.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "tests/support/picture_output.h"
#include "tests/ui/easypanel/main_window.h"
#include "ui/GPanel/gpanel.h"
#include "ui/easypanel/panel_modes.h"
#include "ui/easypanel/title_bars.h"

namespace plevorin {
namespace {

class PanelPictures : public MainWindowTest {
 protected:
  // The colour at the top of panel i's title bar (inside the panel's bevel) in `picture`.
  TColor TitleBarTop(const TBitmap& picture, TPanel* panel) {
    return picture.Pixel(panel->Left() + 20, panel->Top() + 1);
  }
  TColor TitleBarColour(TPanel* panel) { return ColorToRGB(Entry(panel).TitleBar->Color_1()); }
  void Take(const std::string& name) {
    picture_.SetSize(form_->ClientWidth(), form_->ClientHeight());
    form_->PaintTo(picture_.Canvas(), 0, 0);
    SaveTestPicture(picture_, name);
  }
  TBitmap picture_;
};

TEST_F(PanelPictures, Normal) {
  Take("easypanel_normal");
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) {
    EXPECT_EQ(TitleBarTop(picture_, panel), TitleBarColour(panel)) << panel->Name();
  }
}

TEST_F(PanelPictures, FullHeight) {
  ToggleFullHeight(m_, 2, true);
  Take("easypanel_full_height");
  EXPECT_EQ(TitleBarColour(Panel1), Darken(Darken(kDisabledPanelColor, 1), 1));
  EXPECT_EQ(TitleBarTop(picture_, Panel1), TitleBarColour(Panel1));
  EXPECT_EQ(TitleBarTop(picture_, Panel3), TitleBarColour(Panel3));
  EXPECT_NE(TitleBarColour(Panel1), TitleBarColour(Panel3));
}

TEST_F(PanelPictures, Solo) {
  ToggleSolo(m_, 3, true);
  Take("easypanel_solo");
  EXPECT_EQ(TitleBarTop(picture_, Panel4), TitleBarColour(Panel4));
  // Panel4's title bar runs across the whole window.
  EXPECT_EQ(picture_.Pixel(778 - 30, 9), TitleBarColour(Panel4));
}

TEST_F(PanelPictures, TitleBarsHidden) {
  HideAllTitleBars(m_);
  Take("easypanel_title_bars_hidden");
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) {
    EXPECT_NE(TitleBarTop(picture_, panel), TitleBarColour(panel)) << panel->Name();
  }
}

}  // namespace
}  // namespace plevorin
