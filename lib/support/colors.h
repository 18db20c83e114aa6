// The colour type of the whole project and the arithmetic on it that needs no window: RGB
// values, the sixteen plain colour names, and shading on the hue-saturation-lightness scale of
// the window system (hue 0..239, saturation and lightness 0..240) for the panel look and the
// progress window. The window layer adds its system colours in platform/colors.h.
#pragma once

#include <cstdint>

namespace plevorin {

// 0x00BBGGRR. Signed, as on the original platform: a plain colour is never negative, so the
// window layer gives the negative values (high bit set) to its system colours and tells them
// apart by sign. The functions here read only the lowest three bytes.
using TColor = std::int32_t;

// Each argument is cut to its lowest byte, so a channel never spills into its neighbour.
[[nodiscard]] constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((static_cast<std::uint32_t>(b & 0xFF) << 16) |
                             (static_cast<std::uint32_t>(g & 0xFF) << 8) |
                             static_cast<std::uint32_t>(r & 0xFF));
}
[[nodiscard]] constexpr int GetRValue(TColor c) { return c & 0xFF; }
[[nodiscard]] constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
[[nodiscard]] constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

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
