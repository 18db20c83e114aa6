// The gradient of the gradient button: the fills, in painting order, that make up each of the
// six shapes. Colours are taken as plain RGB (their lowest three bytes).
#pragma once

#include <cstdint>
#include <vector>

#include "lib/support/colors.h"
#include "platform/types.h"
#include "ui/GradBtn/grad_btn_styles.h"

namespace plevorin {

struct GradientStep {
  TRect rect;
  TColor color = 0;
  // A filled ellipse inscribed in rect, drawn without outline; otherwise a filled rectangle.
  bool ellipse = false;
  friend bool operator==(const GradientStep&, const GradientStep&) = default;
};

// The colour of step i of n: begin + i × Δ div n per component, the product in 64 bits and
// the division truncating toward zero. n = 0 (a centred style on a button thinner than 2
// pixels) gives the begin colour.
[[nodiscard]] TColor GradientStepColor(TColor begin, TColor end, std::int64_t i, std::int64_t n);

// The fills of one gradient over a button of width × height pixels; the centred styles give
// two fills (the mirrored rows or columns) per step.
[[nodiscard]] std::vector<GradientStep> GradientSteps(TGradientStyle style, TColor begin,
                                                      TColor end, int width, int height);

}  // namespace plevorin
