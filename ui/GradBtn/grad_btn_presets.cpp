/*
 * Holds the fixed table of button schemes that SetPresets copies into a button, with one row for
 * each TPreset value, None included.
 */
#include "ui/GradBtn/grad_btn_presets.h"

#include <array>

namespace plevorin {
namespace {

using enum TGradientStyle;
using enum TShadeType;
using enum TTextStyle;

// Rows follow TPreset's order starting with None, and the values follow GradBtnScheme's field
// order; only the last row sets swapColorsOff.
constexpr std::array<GradBtnScheme, 6> kSchemes = {{
    {0x808080, 0x800000, 0xFFFF00, 8, "MS Sans Serif", 0x000000, false, gsVertCenter, stLight,
     tsRaised, clBtnHighlight, clBtnShadow, clBtnHighlight, clBtnShadow, false},
    {0x00BBBB, 0x00FFFF, 0x008080, 10, "Arial", 0x00BBBB, true, gsVertical, stHeavy, tsRaised,
     0xBFFFFF, 0x007171, 0xB3FFFF, 0x616161, false},
    {0x008080, 0x000000, 0x00FF00, 8, "Courier", 0x008000, false, gsRectangle, stLight, tsRaised,
     0xACFFAC, 0x004000, clBtnHighlight, clBtnShadow, false},
    {0x808080, 0xCECECE, 0x5F5F5F, 10, "Times New Roman", 0x000000, true, gsVertical, stHeavy,
     tsInset, clBtnHighlight, clBtnShadow, 0xFFFFFF, 0x000000, false},
    {0x808080, 0x00FFFF, 0x0000FF, 8, "MS Sans Serif", 0x000040, true, gsHorizontal, stHeavy,
     tsRaised, 0xCFE7E6, 0x0058B0, clBtnHighlight, clBtnShadow, false},
    {0x008080, 0xCEFFFF, 0x92C2C2, 9, "Verdana", 0x000080, false, gsElliptic, stLight, tsNormal,
     0xEFFFFF, 0x92C2C2, 0xEFFFFF, 0x92C2C2, true},
}};

}  // namespace

const GradBtnScheme& PresetScheme(TPreset preset) {
  // The enum value is the row index, so each new TPreset value needs a row at the same position.
  return kSchemes[static_cast<std::size_t>(preset)];
}

}  // namespace plevorin
