// The named colour and font schemes of the gradient button.
#pragma once

#include <string_view>

#include "platform/colors.h"
#include "ui/GradBtn/grad_btn_styles.h"

namespace plevorin {

struct GradBtnScheme {
  TColor disabledColor;
  TColor beginColor;
  TColor endColor;
  int fontSize;
  std::string_view fontName;
  TColor fontColor;
  bool fontBold;
  TGradientStyle gradientStyle;
  TShadeType textShadeType;
  TTextStyle textStyle;
  TColor txtHiliteClr;
  TColor txtShadowClr;
  TColor btnHiliteClr;
  TColor btnShadowClr;
  // Only one scheme turns the colour swap off; the others leave it as it is.
  bool swapColorsOff;
};

[[nodiscard]] const GradBtnScheme& PresetScheme(TPreset preset);

}  // namespace plevorin
