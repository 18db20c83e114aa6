/*
 * Turns double buffering on for whole control trees, starting from one control or from every
 * windowed component of the application.
 */
#include "ui/forms/double_buffer.h"

#include "platform/application.h"
#include "platform/win_control.h"

namespace plevorin {

void DoubleBufferTree(TWinControl& control) {
  control.SetDoubleBuffered(true);
  for (int i = 0; i < control.ControlCount(); ++i) {
    // Only windowed children are descended into; other children are left as they are.
    if (auto* child = dynamic_cast<TWinControl*>(control.Controls(i)); child != nullptr) {
      DoubleBufferTree(*child);
    }
  }
}

void DoubleBufferAllForms() {
  TApplication& app = Application();
  for (int i = 0; i < app.ComponentCount(); ++i) {
    if (auto* control = dynamic_cast<TWinControl*>(app.Components(i)); control != nullptr) {
      DoubleBufferTree(*control);
    }
  }
}

}  // namespace plevorin
