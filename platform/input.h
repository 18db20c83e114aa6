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
// A key press and release; `ch` is the character the key types, '\0' for none.
void SendKey(TControl& control, std::uint16_t virtualKey, char ch, TShiftState shift = {});

}  // namespace plevorin
