// Panel frames: the five bevel styles of the panel layout manager's style commands, and the
// thickness of a control's frame.
#pragma once

namespace plevorin {

class TControl;
class TPanel;

// 0 flat (a single border line), 1 raised, 2 lowered inside raised, 3 lowered, 4 raised with
// a border line. Any other number changes nothing.
void SetPanelStyle(TPanel& panel, int style);

// What a control's frame takes of its width (FrameWidth) or height (FrameHeight), both sides
// together. A panel counts its bevels, ignoring a lone one-pixel bevel unless `withBorder`;
// with `withBorder` a single border adds 4; its inner border counts twice. A form counts its
// window frame and twice its border width; any other control its frame.
[[nodiscard]] int FrameWidth(const TControl& control, bool withBorder);
[[nodiscard]] int FrameHeight(const TControl& control, bool withBorder);

}  // namespace plevorin
