// The enabled and disabled look of a form's input controls: each takes the look that matches
// its Enabled state, disabled ones a colour two shades darker than their container.
#pragma once

#include "lib/support/colors.h"

namespace plevorin {

class TControl;
class TWinControl;

// ColorControls of FirstForm(); nothing when there is no form yet.
void ColorFirstFormControls();

// Every direct child of the container gets ApplyEnabledLook with the container's colour
// darkened by two steps; a panel child first passes the treatment on to its own children.
void ColorControls(TWinControl& container);

// The look for the control's Enabled state, by kind (descendants included); other kinds are
// left alone.
// - Edit: a single border; the window colour, or `disabledColor` when disabled. The folder
//   edits of the path-edit registry (names beginning with "editfolder", in any case) keep
//   their colour while enabled, as the registry colours them.
// - Check box: the parent's colour and a 3D look, or `disabledColor` and a flat look.
// - Gradient button: from `disabledColor` to white with a bold caption, or silver to grey
//   with a plain one.
void ApplyEnabledLook(TControl& control, TColor disabledColor);

}  // namespace plevorin
