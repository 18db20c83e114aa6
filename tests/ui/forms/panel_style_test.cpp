/*
 * Checks SetPanelStyle, which maps a style number from 0 to 4 onto a panel's bevels, border style
 * and 3D look. Also checks FrameWidth and FrameHeight, which give the pixels a frame takes from a
 * control across both sides. Every panel row expects the same value for width and height.
 */
#include "ui/forms/panel_style.h"

#include <gtest/gtest.h>

#include "platform/edit.h"
#include "platform/form.h"
#include "platform/panel.h"

namespace plevorin {
namespace {

TEST(SetPanelStyle, SetsBevelsBorderAndLook) {
  struct Row {
    const char* name;
    int style;
    TBevelCut inner, outer;
    TBorderStyle border;
    bool ctl3D;
  };
  const Row rows[] = {
      {"flat", 0, TBevelCut::bvNone, TBevelCut::bvNone, TBorderStyle::bsSingle, false},
      {"raised", 1, TBevelCut::bvNone, TBevelCut::bvRaised, TBorderStyle::bsNone, true},
      {"lowered in raised", 2, TBevelCut::bvLowered, TBevelCut::bvRaised, TBorderStyle::bsNone,
       true},
      {"lowered", 3, TBevelCut::bvNone, TBevelCut::bvLowered, TBorderStyle::bsNone, true},
      {"raised with a line", 4, TBevelCut::bvNone, TBevelCut::bvRaised, TBorderStyle::bsSingle,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto panel = MakeUnowned<TPanel>();
    // No style sets bvSpace, so a row expecting bvNone proves the style wrote the inner bevel.
    panel->SetBevelInner(TBevelCut::bvSpace);
    SetPanelStyle(*panel, row.style);
    EXPECT_EQ(panel->BevelInner(), row.inner);
    EXPECT_EQ(panel->BevelOuter(), row.outer);
    EXPECT_EQ(panel->BorderStyle(), row.border);
    EXPECT_EQ(panel->Ctl3D(), row.ctl3D);
  }
}

TEST(SetPanelStyle, OtherNumbersChangeNothing) {
  // Numbers outside 0 to 4 leave a new panel as it comes: outer bevel raised, no border and 3D on.
  // The planted bvSpace inner bevel also stays.
  for (const int style : {-1, 5, 99}) {
    SCOPED_TRACE(style);
    auto panel = MakeUnowned<TPanel>();
    panel->SetBevelInner(TBevelCut::bvSpace);
    SetPanelStyle(*panel, style);
    EXPECT_EQ(panel->BevelInner(), TBevelCut::bvSpace);
    EXPECT_EQ(panel->BevelOuter(), TBevelCut::bvRaised);
    EXPECT_EQ(panel->BorderStyle(), TBorderStyle::bsNone);
    EXPECT_TRUE(panel->Ctl3D());
  }
}

TEST(FrameWidth, OfPanels) {
  struct Row {
    const char* name;
    TBevelCut inner, outer;
    int bevelWidth, borderWidth;
    TBorderStyle border;
    bool withBorder;
    int frame;
  };
  // The frame is the per-side sum doubled: two 1-pixel bevels give 4, one 2-pixel bevel gives 4,
  // and an inner border of 3 gives 6. A lone 1-pixel bevel counts, as 2, only when a border is
  // asked for, and a single border then adds 4 for 6. Without the request both give 0.
  const Row rows[] = {
      {"lone raised bevel, no border asked", TBevelCut::bvNone, TBevelCut::bvRaised, 1, 0,
       TBorderStyle::bsNone, false, 0},
      {"lone raised bevel, border asked", TBevelCut::bvNone, TBevelCut::bvRaised, 1, 0,
       TBorderStyle::bsNone, true, 2},
      {"lone bevel and single border", TBevelCut::bvNone, TBevelCut::bvRaised, 1, 0,
       TBorderStyle::bsSingle, true, 6},
      {"single border not asked", TBevelCut::bvNone, TBevelCut::bvRaised, 1, 0,
       TBorderStyle::bsSingle, false, 0},
      {"two bevels count anyway", TBevelCut::bvLowered, TBevelCut::bvRaised, 1, 0,
       TBorderStyle::bsNone, false, 4},
      {"a wide lone bevel counts anyway", TBevelCut::bvNone, TBevelCut::bvLowered, 2, 0,
       TBorderStyle::bsNone, false, 4},
      {"inner border twice", TBevelCut::bvNone, TBevelCut::bvNone, 1, 3, TBorderStyle::bsNone,
       false, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto panel = MakeUnowned<TPanel>();
    panel->SetBevelInner(row.inner);
    panel->SetBevelOuter(row.outer);
    panel->SetBevelWidth(row.bevelWidth);
    panel->SetBorderWidth(row.borderWidth);
    panel->SetBorderStyle(row.border);
    EXPECT_EQ(FrameWidth(*panel, row.withBorder), row.frame);
    EXPECT_EQ(FrameHeight(*panel, row.withBorder), row.frame);
  }
}

TEST(FrameWidth, OfFormsAndOtherControls) {
  auto form = MakeUnowned<TForm>();
  form->SetBorderWidth(3);
  // A form's border width of 3 counts on both sides, with or without the request.
  EXPECT_EQ(FrameWidth(*form, false), 6);  // no window frame off screen
  EXPECT_EQ(FrameHeight(*form, true), 6);
  auto edit = MakeUnowned<TEdit>();  // a 3D single border, two pixels a side
  EXPECT_EQ(FrameWidth(*edit, false), 4);
  EXPECT_EQ(FrameHeight(*edit, true), 4);
  // Without the 3D look the edit's border is one pixel a side.
  edit->SetCtl3D(false);
  EXPECT_EQ(FrameWidth(*edit, true), 2);
}

}  // namespace
}  // namespace plevorin
