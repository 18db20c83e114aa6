// Colour arithmetic on the hue-saturation-lightness scale of the window system (hue 0..239,
// saturation and lightness 0..240): the shading of the panel look and the progress window.
// Colours are 0x00BBGGRR; the high byte is ignored.
#pragma once

#include <cstdint>

namespace plevorin {

using TColor = std::uint32_t;

inline constexpr TColor kBlackColor = 0x000000;
inline constexpr TColor kWhiteColor = 0xFFFFFF;

[[nodiscard]] constexpr TColor RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor{red} | TColor{green} << 8 | TColor{blue} << 16;
}

// The lightness of `colour`; its hue and saturation go to the out parameters. All three are
// rounded to whole numbers, halves to even.
[[nodiscard]] std::int32_t ColorToHsl(TColor colour, std::int32_t& hue, std::int32_t& saturation);

// Each channel rounded to a whole byte, halves to even, and kept within 0..255.
[[nodiscard]] TColor HslToColor(std::int32_t hue, std::int32_t saturation, std::int32_t lightness);

[[nodiscard]] std::int32_t Lightness(TColor colour);

// Lightness moved by round(steps * 15) within 0..240; hue and saturation kept.
[[nodiscard]] TColor Lighten(TColor colour, double steps);
[[nodiscard]] TColor Darken(TColor colour, double steps);

// Saturation scaled to `percent` of itself (truncated) within 0..240; hue and lightness kept.
[[nodiscard]] TColor Saturate(TColor colour, double percent);

// Black text on light colours, white on dark ones. Greys (hue 0, saturation up to 9) count as
// dark up to lightness 140, every other colour up to 120.
[[nodiscard]] TColor ContrastTextColor(TColor colour);

}  // namespace plevorin
