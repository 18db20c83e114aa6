// A one-line text field of the window system. OnChange fires after every change of the text,
// whether typed or set from code.
#pragma once

#include "platform/win_control.h"

namespace plevorin {

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);

  [[nodiscard]] bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);

  TNotifyEvent OnChange;

 protected:
  void TextChanged() override;
  // Fires OnChange.
  virtual void Change();

 private:
  bool readOnly_ = false;
};

}  // namespace plevorin
