// The modifier keys held at this moment.
#pragma once

#include "platform/shift_state.h"

namespace plevorin {

// The subset of Shift, Alt and Ctrl held now; mouse buttons and the double-click mark are left
// out, so Ctrl with the left button held reads as exactly Ctrl.
[[nodiscard]] TShiftState ModifierKeys();

}  // namespace plevorin
