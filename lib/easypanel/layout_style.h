// The layout style bits of the panel layout manager and what they come to: which way the
// panels are grouped, how a column is aligned, the style's name, and how many columns the
// window's minimum width must hold.
#pragma once

#include <cstdint>
#include <string>

namespace plevorin {

// Raw style values as the commands set them. The flags are read as bits: manual wins over
// everything, vertical over the horizontal forms.
inline constexpr std::uint16_t kStyleManual = 1;
inline constexpr std::uint16_t kStyleHorTop = 2;
inline constexpr std::uint16_t kStyleHorBot = 1026;
inline constexpr std::uint16_t kStyleVertLeft = 4;
inline constexpr std::uint16_t kStyleLLay = 256;

enum class PanelLayout {
  Manual,            // no layout: panels are only shown or hidden
  HorizontalTop,     // flowed into columns, each column from the top margin down
  HorizontalBottom,  // flowed into columns, each column ending at the bottom margin
  Vertical,          // one column in arrangement order
};

// The layout the flags give. With no sidebar the L layout (and any other value) lays out as
// horizontal top-aligned; the vertical style groups horizontally while one panel is shown
// alone. Bottom alignment comes from the bit of value 4 in the second byte.
[[nodiscard]] PanelLayout EffectiveLayout(std::uint16_t flags, bool soloMode);

// "llay", "horbot", "hortop" or "vertleft" for exactly those raw values; "" for any other.
[[nodiscard]] std::string LayoutStyleName(std::uint16_t flags);

// The number of columns the minimum width must hold: `columnSetting` (at least 1), but 1 while
// the panel shown alone is among those laid out and for the vertical style.
[[nodiscard]] int EffectiveColumnSetting(int columnSetting, std::uint16_t flags,
                                         bool soloPanelShown);

}  // namespace plevorin
