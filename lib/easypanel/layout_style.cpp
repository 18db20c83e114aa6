/*
 * Reads the raw style flags: the layout they select, their name, and the column count the minimum
 * width uses.
 */
#include "lib/easypanel/layout_style.h"

#include <algorithm>

namespace plevorin {
namespace {

// 1024, the bit that kStyleHorBot (1026) adds to kStyleHorTop (2).
constexpr std::uint16_t kBottomAlignBit = 4u << 8;

bool IsVertical(std::uint16_t flags) {
  return (flags & kStyleVertLeft) != 0;
}

}  // namespace

PanelLayout EffectiveLayout(std::uint16_t flags, bool soloMode) {
  // Tested first, so any value with bit 1 set is Manual, whatever else it holds.
  if ((flags & kStyleManual) != 0) return PanelLayout::Manual;
  if (IsVertical(flags) && !soloMode) return PanelLayout::Vertical;
  return (flags & kBottomAlignBit) != 0 ? PanelLayout::HorizontalBottom
                                        : PanelLayout::HorizontalTop;
}

std::string LayoutStyleName(std::uint16_t flags) {
  // The match is on the whole value, so combined bits give "".
  switch (flags) {
    case kStyleLLay:
      return "llay";
    case kStyleHorBot:
      return "horbot";
    case kStyleHorTop:
      return "hortop";
    case kStyleVertLeft:
      return "vertleft";
    default:
      return "";
  }
}

int EffectiveColumnSetting(int columnSetting, std::uint16_t flags, bool soloPanelShown) {
  if (soloPanelShown || IsVertical(flags)) return 1;
  return std::max(1, columnSetting);
}

}  // namespace plevorin
