// How the browser's window is asked to show itself, with the classic show-command numbers.
#pragma once

namespace plevorin {

enum class TUrlShowCmd {
  ssHide,
  ssMaximize,
  ssMinimize,
  ssRestore,
  ssShow,
  ssShowDefault,
  ssShowMaximized,
  ssShowMinimized,
  ssShowMinNoActivate,
  ssShowNA,
  ssShowNoActivate,
  ssShowNormal,
};

// SW_HIDE (0) ... SW_SHOWNORMAL (1) for each value.
[[nodiscard]] int ShowCommandNumber(TUrlShowCmd command);

}  // namespace plevorin
