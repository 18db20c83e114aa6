// The pen of a canvas: colour, style and the raster mode of lines and outlines.
#pragma once

#include "platform/colors.h"

namespace plevorin {

enum class TPenStyle { psSolid, psClear };
enum class TPenMode { pmCopy, pmNot, pmXor };

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = TPenStyle::psSolid;
  TPenMode Mode = TPenMode::pmCopy;
  int Width = 1;
};

}  // namespace plevorin
