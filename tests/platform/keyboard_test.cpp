/*
 * Tests key and mouse-button state read from an application override, and monitor lists overridden
 * on the screen.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/screen.h"

namespace plevorin {
namespace {

TEST(GetKeyState, ReadsTheOverriddenState) {
  // Ctrl and the left mouse button are marked as held; GetKeyState reports a held key with a
  // negative value.
  Application().SetKeyboardOverride(TShiftState(TShiftFlag::ssCtrl) | TShiftFlag::ssLeft);
  EXPECT_LT(GetKeyState(VK_CONTROL), 0);
  EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
  EXPECT_EQ(GetKeyState('A'), 0);
  EXPECT_EQ(KeyboardState(), TShiftState(TShiftFlag::ssCtrl) | TShiftFlag::ssLeft);
  Application().SetKeyboardOverride(std::nullopt);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);  // nothing is held off screen
}

TEST(TScreen, MonitorsCanBeOverridden) {
  TScreen& screen = Screen();
  EXPECT_GE(screen.MonitorCount(), 1);
  // The second monitor is primary, so the screen's width and height are 800x600.
  screen.SetMonitorsOverride({TMonitor{0, 0, 1024, 768, false}, TMonitor{1024, 0, 800, 600, true}});
  EXPECT_EQ(screen.MonitorCount(), 2);
  EXPECT_EQ(screen.Width(), 800);
  EXPECT_EQ(screen.Height(), 600);
  EXPECT_EQ(screen.Monitors(0).Width, 1024);
  // An index past the two monitors gives a monitor that is not primary.
  EXPECT_FALSE(screen.Monitors(5).Primary);
  screen.SetMonitorsOverride({TMonitor{0, 0, 3072, 768, false}});
  EXPECT_EQ(screen.Width(), 3072);  // no primary flag: the first monitor
  // Clearing the override makes later tests see the real monitors again.
  screen.ClearMonitorsOverride();
}

}  // namespace
}  // namespace plevorin
