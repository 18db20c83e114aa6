// Reading a control's size and place, and finding a form's status bar.
#pragma once

#include <cstdint>

namespace plevorin {

class TControl;
class TForm;
class TStatusBar;

struct ControlSize {
  int width = 0;
  int height = 0;
  [[nodiscard]] std::int64_t Area() const { return static_cast<std::int64_t>(width) * height; }
};

struct ControlBounds {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  [[nodiscard]] std::int64_t Area() const { return static_cast<std::int64_t>(width) * height; }
};

[[nodiscard]] ControlBounds GetControlBounds(const TControl& control);
[[nodiscard]] ControlSize GetControlSize(const TControl& control);
// True when the control's width or height is not the one given.
[[nodiscard]] bool SizeDiffers(const TControl& control, int width, int height);

// The first direct child of the form that is a status bar; null when none.
[[nodiscard]] TStatusBar* FindStatusBar(const TForm& form);

}  // namespace plevorin
