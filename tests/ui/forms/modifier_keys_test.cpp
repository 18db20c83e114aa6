/*
 * Checks that ModifierKeys reports only the Shift, Alt and Ctrl flags of the keyboard state and
 * drops the mouse-button and double-click flags. Each row sets the application's keyboard
 * override, and the test clears it at the end.
 */
#include "ui/forms/modifier_keys.h"

#include <gtest/gtest.h>

#include "platform/application.h"

namespace plevorin {
namespace {

TEST(ModifierKeys, OnlyShiftAltAndCtrl) {
  struct Row {
    const char* name;
    TShiftState held;
    TShiftState keys;
  };
  const Row rows[] = {
      {"nothing", TShiftState(), TShiftState()},
      {"Ctrl with the left button", TShiftState(TShiftFlag::ssCtrl) | TShiftFlag::ssLeft,
       TShiftFlag::ssCtrl},
      {"all buttons and a double click",
       TShiftState(TShiftFlag::ssRight) | TShiftFlag::ssMiddle | TShiftFlag::ssDouble |
           TShiftFlag::ssLeft,
       TShiftState()},
      {"Shift and Alt", TShiftState(TShiftFlag::ssShift) | TShiftFlag::ssAlt,
       TShiftState(TShiftFlag::ssShift) | TShiftFlag::ssAlt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Application().SetKeyboardOverride(row.held);
    EXPECT_EQ(ModifierKeys(), row.keys);
  }
  // Clearing the override returns later code to the real keyboard state.
  Application().SetKeyboardOverride(std::nullopt);
}

}  // namespace
}  // namespace plevorin
