// A push button of the window system. Its click (by mouse, space or accelerator) calls Click.
#pragma once

#include "platform/win_control.h"

namespace plevorin {

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
};

}  // namespace plevorin
