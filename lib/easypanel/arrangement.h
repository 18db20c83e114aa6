// Panel codes and arrangements: how the panel layout manager names its registered panels
// inside texts, and how a list of panel names becomes the order in which they are laid out.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace plevorin {

// Panels are registered with indexes 0 to kMaxPanels - 1.
inline constexpr int kMaxPanels = 31;

// The character that names panel `index` in codes and groupings: "0" for 0, "1" for 1, ...
[[nodiscard]] constexpr char PanelCode(int index) {
  return static_cast<char>('0' + index);
}
// The index a code names; -1 for a character that names no possible panel (such as ".").
[[nodiscard]] constexpr int PanelIndexOfCode(char code) {
  const int index = code - '0';
  return index >= 0 && index < kMaxPanels ? index : -1;
}

// The codes of the panels that a comma-separated list of names asks for, in list order.
// Empty items are skipped; names match the registered names (`registeredNames`, by index)
// ignoring case; an item holding "*" stands for every registered panel whose name begins with
// the text before the "*", in registration order. Items that match nothing are dropped, and
// so is every later mention of a panel already named, so that no panel is laid out twice:
// "panel4,panel*" gives "3012" for Panel1 to Panel4.
[[nodiscard]] std::string ArrangementCodes(std::string_view names,
                                           std::span<const std::string> registeredNames);

}  // namespace plevorin
