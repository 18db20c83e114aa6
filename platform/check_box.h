// A check box of the window system. A click by the user toggles it and calls Click; setting
// Checked from code calls Click as well when the state changes.
#pragma once

#include "platform/win_control.h"

namespace plevorin {

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);

  [[nodiscard]] bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // The user toggled the box.
  void CheckedFromWindow(bool checked);

 private:
  bool checked_ = false;
};

}  // namespace plevorin
