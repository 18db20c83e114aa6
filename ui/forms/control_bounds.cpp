/*
 * Reads a control's width, height and position into plain records, and finds a form's status bar
 * among its direct children.
 */
#include "ui/forms/control_bounds.h"

#include "platform/form.h"
#include "platform/status_bar.h"

namespace plevorin {

ControlBounds GetControlBounds(const TControl& control) {
  return ControlBounds{control.Width(), control.Height(), control.Left(), control.Top()};
}

ControlSize GetControlSize(const TControl& control) {
  return ControlSize{control.Width(), control.Height()};
}

bool SizeDiffers(const TControl& control, int width, int height) {
  return control.Width() != width || control.Height() != height;
}

// Only direct children are searched; a status bar nested inside a panel is not found.
TStatusBar* FindStatusBar(const TForm& form) {
  for (int i = 0; i < form.ControlCount(); ++i) {
    if (auto* bar = dynamic_cast<TStatusBar*>(form.Controls(i)); bar != nullptr) return bar;
  }
  return nullptr;
}

}  // namespace plevorin
