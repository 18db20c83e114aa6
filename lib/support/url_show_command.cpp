#include "lib/support/url_show_command.h"

#include <array>

namespace plevorin {
namespace {

constexpr std::array<int, 12> kShowCommands = {
    0,   // SW_HIDE
    3,   // SW_MAXIMIZE
    6,   // SW_MINIMIZE
    9,   // SW_RESTORE
    5,   // SW_SHOW
    10,  // SW_SHOWDEFAULT
    3,   // SW_SHOWMAXIMIZED
    2,   // SW_SHOWMINIMIZED
    7,   // SW_SHOWMINNOACTIVE
    8,   // SW_SHOWNA
    4,   // SW_SHOWNOACTIVATE
    1,   // SW_SHOWNORMAL
};

}  // namespace

int ShowCommandNumber(TUrlShowCmd command) {
  return kShowCommands[static_cast<std::size_t>(command)];
}

}  // namespace plevorin
