// A multi-line text field of the window system; its text is a list of lines. OnChange fires
// after every change, typed or made from code.
#pragma once

#include "platform/scroll_style.h"
#include "platform/string_lines.h"
#include "platform/win_control.h"

namespace plevorin {

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* owner);

  [[nodiscard]] TStringLines& Lines() { return lines_; }
  [[nodiscard]] const TStringLines& Lines() const { return lines_; }
  [[nodiscard]] bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // A horizontal scroll bar turns word wrapping off.
  [[nodiscard]] TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style);

  // The window's text changed by typing.
  void LinesFromWindow(std::string_view text);

  TNotifyEvent OnChange;

 private:
  void LinesChanged();

  TStringLines lines_;
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = TScrollStyle::ssNone;
};

}  // namespace plevorin
