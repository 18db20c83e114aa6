// Event handler types. A handler is assigned when it is not empty; it is an ordinary value, so a
// component can read the one installed, swap in its own and call the saved one afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/shift_state.h"

namespace plevorin {

class TObject;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

// A handler of type `Handler` (one of the types above) that runs `own` and then `previous`
// (when assigned) with the same arguments: Chain<TNotifyEvent>(mine, saved).
template <class Handler>
[[nodiscard]] Handler Chain(Handler own, Handler previous) {
  return [own = std::move(own), previous = std::move(previous)](auto&&... args) {
    if (own) own(args...);
    if (previous) previous(args...);
  };
}

}  // namespace plevorin
