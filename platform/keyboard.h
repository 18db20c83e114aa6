// The keyboard and mouse-button state at this moment, as the classic desktop reads it; tests
// may put a fixed state in its place (TApplication::SetKeyboardOverride).
#pragma once

#include <cstdint>

#include "platform/shift_state.h"

namespace plevorin {

inline constexpr int VK_LBUTTON = 0x01;
inline constexpr int VK_RBUTTON = 0x02;
inline constexpr int VK_MBUTTON = 0x04;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_F2 = 0x71;

// Shift, Ctrl and Alt and the mouse buttons held now.
[[nodiscard]] TShiftState KeyboardState();
// The high bit (a negative value) is set while the key or button is held; only the modifier
// keys and mouse buttons above are known, any other key reads as 0.
[[nodiscard]] std::int16_t GetKeyState(int virtualKey);

}  // namespace plevorin
