// Quiet size setters: change a form's or panel's size without running its resize handler for
// the change itself. Each detaches the handler, makes its change, and, when `notify` is true,
// the handler is assigned and the size really changed, calls it once with a null sender before
// putting it back. Each returns the handler it found. On controls other than forms and panels
// there is no handler to detach (see resize_handler.h), so theirs runs as usual.
#pragma once

#include "platform/events.h"

namespace plevorin {

class TControl;
class TForm;

// Sets height, then width, then top, then left. A height below Constraints.MinHeight or a
// width below Constraints.MinWidth is left as it is, but the control still moves. When both
// left and top change, the control is hidden during the move and shown again afterwards.
TNotifyEvent SetBoundsQuiet(TControl& control, int width, int height, int top, int left,
                            bool notify);
// SetBoundsQuiet at the form's current place.
TNotifyEvent SetSizeQuiet(TForm& form, int width, int height, bool notify);
// Sets Constraints.MinWidth (0 or more); a narrower control is widened to it.
TNotifyEvent SetMinWidthQuiet(TControl& control, int minWidth, bool notify);
// Sets Constraints.MinHeight (0 or more); the constraint itself makes a lower control taller.
TNotifyEvent SetMinHeightQuiet(TControl& control, int minHeight, bool notify);

}  // namespace plevorin
