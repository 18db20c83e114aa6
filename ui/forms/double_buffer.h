// Double buffering of whole control trees, so that forms repaint without flicker.
#pragma once

namespace plevorin {

class TWinControl;

// Turns double buffering on for the control and every windowed control inside it.
void DoubleBufferTree(TWinControl& control);
// DoubleBufferTree for every windowed control the application owns (its forms).
void DoubleBufferAllForms();

}  // namespace plevorin
