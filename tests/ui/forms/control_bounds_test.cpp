/*
 * Tests reading a control's bounds and size together with their area (50 × 20 = 1000), the check
 * for a differing size, and FindStatusBar, which returns the first status bar among the direct
 * children, or null if there is none.
 */
#include "ui/forms/control_bounds.h"

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/panel.h"
#include "platform/status_bar.h"

namespace plevorin {
namespace {

TEST(GetControlBounds, SizePlaceAndArea) {
  auto panel = MakeUnowned<TPanel>();
  panel->SetBounds(3, 4, 50, 20);
  const ControlBounds b = GetControlBounds(*panel);
  EXPECT_EQ(b.width, 50);
  EXPECT_EQ(b.height, 20);
  EXPECT_EQ(b.left, 3);
  EXPECT_EQ(b.top, 4);
  EXPECT_EQ(b.Area(), 1000);
  const ControlSize s = GetControlSize(*panel);
  EXPECT_EQ(s.width, 50);
  EXPECT_EQ(s.height, 20);
  EXPECT_EQ(s.Area(), 1000);
  // True when either the width or the height differs.
  EXPECT_FALSE(SizeDiffers(*panel, 50, 20));
  EXPECT_TRUE(SizeDiffers(*panel, 51, 20));
  EXPECT_TRUE(SizeDiffers(*panel, 50, 19));
}

TEST(FindStatusBar, TheFirstDirectChildThatIsOne) {
  auto form = MakeUnowned<TForm>();
  EXPECT_EQ(FindStatusBar(*form), nullptr);
  auto& panel = Make<TPanel>(*form);
  panel.SetParent(form.get());
  auto& inner = Make<TStatusBar>(*form);
  inner.SetParent(&panel);
  // A status bar inside a child panel is not found. Of two direct ones, the first added is
  // returned.
  EXPECT_EQ(FindStatusBar(*form), nullptr) << "only direct children count";
  auto& first = Make<TStatusBar>(*form);
  first.SetParent(form.get());
  auto& second = Make<TStatusBar>(*form);
  second.SetParent(form.get());
  EXPECT_EQ(FindStatusBar(*form), &first);
}

}  // namespace
}  // namespace plevorin
