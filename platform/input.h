// Input sent to a control's window as the window system would deliver it: mouse buttons and
// moves in client coordinates, the mouse entering and leaving, keys with their characters.
// Programs that drive their own windows and the tests use it.
#pragma once

#include <cstdint>

#include "platform/shift_state.h"

namespace plevorin {

class TControl;

void SendMouseDown(TControl& control, TMouseButton button, int x, int y, TShiftState shift = {});
void SendMouseUp(TControl& control, TMouseButton button, int x, int y, TShiftState shift = {});
void SendDoubleClick(TControl& control, int x, int y);
void SendMouseMove(TControl& control, int x, int y, TShiftState shift = {});
void SendMouseEnter(TControl& control);
void SendMouseLeave(TControl& control);
// A turn of the mouse wheel at a client point: 120 a notch, positive away from the person.
void SendMouseWheel(TControl& control, int wheelDelta, int x, int y, TShiftState shift = {});
// Drags the thumb of the control's vertical (or horizontal) scroll bar to `position` and holds
// it there.
void SendScrollBarDrag(TControl& control, bool vertical, int position);
// Moves the scroll bar to `position`, as dragging its thumb there and letting go would.
void SendScrollBarPosition(TControl& control, bool vertical, int position);
// A key press and release; `ch` is the character the key types, '\0' for none.
void SendKey(TControl& control, std::uint16_t virtualKey, char ch, TShiftState shift = {});

}  // namespace plevorin
