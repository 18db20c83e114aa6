/*
 * Reads the current modifier keys and mouse buttons from Qt, or a fixed state from the application
 * when one is set, and answers single-key queries in the classic high-bit form.
 */
#include "platform/keyboard.h"

#include <QGuiApplication>

#include "platform/application.h"

namespace plevorin {

TShiftState KeyboardState() {
  // A set override replaces the live state completely.
  if (const auto fixed = Application().KeyboardOverride()) return *fixed;
  TShiftState s;
  // queryKeyboardModifiers asks the window system now instead of using the state from the last
  // event.
  const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  const Qt::MouseButtons b = QGuiApplication::mouseButtons();
  if (m.testFlag(Qt::ShiftModifier)) s.Include(TShiftFlag::ssShift);
  if (m.testFlag(Qt::ControlModifier)) s.Include(TShiftFlag::ssCtrl);
  if (m.testFlag(Qt::AltModifier)) s.Include(TShiftFlag::ssAlt);
  if (b.testFlag(Qt::LeftButton)) s.Include(TShiftFlag::ssLeft);
  if (b.testFlag(Qt::RightButton)) s.Include(TShiftFlag::ssRight);
  if (b.testFlag(Qt::MiddleButton)) s.Include(TShiftFlag::ssMiddle);
  return s;
}

std::int16_t GetKeyState(int virtualKey) {
  const TShiftState s = KeyboardState();
  TShiftFlag flag{};
  switch (virtualKey) {
    case VK_SHIFT:
      flag = TShiftFlag::ssShift;
      break;
    case VK_CONTROL:
      flag = TShiftFlag::ssCtrl;
      break;
    case VK_MENU:
      flag = TShiftFlag::ssAlt;
      break;
    case VK_LBUTTON:
      flag = TShiftFlag::ssLeft;
      break;
    case VK_RBUTTON:
      flag = TShiftFlag::ssRight;
      break;
    case VK_MBUTTON:
      flag = TShiftFlag::ssMiddle;
      break;
    default:
      // Keys other than the six modifier and mouse-button codes read as not held.
      return 0;
  }
  // -32768 is the 16-bit value with only the high bit set, so a held key reads negative.
  return s.Has(flag) ? static_cast<std::int16_t>(-32768) : static_cast<std::int16_t>(0);
}

}  // namespace plevorin
