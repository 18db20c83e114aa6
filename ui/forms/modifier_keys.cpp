/*
 * Reads the keyboard state and keeps only the modifier flags, dropping mouse buttons and the
 * double-click mark.
 */
#include "ui/forms/modifier_keys.h"

#include "platform/keyboard.h"

namespace plevorin {

TShiftState ModifierKeys() {
  TShiftState state = KeyboardState();
  state.Exclude(TShiftFlag::ssLeft).Exclude(TShiftFlag::ssRight).Exclude(TShiftFlag::ssMiddle);
  state.Exclude(TShiftFlag::ssDouble);
  return state;
}

}  // namespace plevorin
