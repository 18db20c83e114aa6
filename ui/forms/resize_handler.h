// The resize handlers of forms and panels (their descendants included): reading, swapping and
// taking them over. Other controls have none that these routines touch: their handler reads
// as empty and nothing is set.
#pragma once

#include "platform/events.h"

namespace plevorin {

class TControl;

[[nodiscard]] TNotifyEvent GetResizeHandler(const TControl& control);
// Installs `handler` (which may be empty) and returns the one it replaces.
TNotifyEvent SwapResizeHandler(TControl& control, TNotifyEvent handler);
// Makes a form or panel leave its size to its new resize handler: a form stops sizing and
// scrolling by itself. Returns the previous handler, which the caller chains.
TNotifyEvent TakeOverResize(TControl& container, TNotifyEvent handler);

}  // namespace plevorin
