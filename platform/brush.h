// The brush of a canvas: the fill of rectangles, ellipses and, when solid, of the text cell.
#pragma once

#include "platform/colors.h"

namespace plevorin {

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

}  // namespace plevorin
