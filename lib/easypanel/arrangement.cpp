/*
 * Turns a comma-separated list of panel names into a string of panel codes, one code per
 * registered panel matched, in order of first mention; AddOnce skips any code already in the
 * string.
 */
#include "lib/easypanel/arrangement.h"

#include <algorithm>

#include "lib/text/case.h"
#include "lib/text/list_items.h"
#include "lib/text/text_pieces.h"

namespace plevorin {
namespace {

void AddOnce(std::string& codes, int index) {
  const char code = PanelCode(index);
  if (codes.find(code) == std::string::npos) codes += code;
}

}  // namespace

std::string ArrangementCodes(std::string_view names, std::span<const std::string> registeredNames) {
  std::string codes;
  // Only the first kMaxPanels registered names can match, so every code added is one that
  // PanelIndexOfCode maps back to an index.
  const int count = static_cast<int>(std::min<std::size_t>(registeredNames.size(), kMaxPanels));
  ForEachListItem(names, ",", [&](std::string_view item) {
    if (item.empty()) return false;
    if (const std::size_t star = item.find('*'); star != std::string_view::npos) {
      const std::string_view prefix = item.substr(0, star);
      for (int i = 0; i < count; ++i) {
        if (StartsWith(prefix, registeredNames[static_cast<std::size_t>(i)])) AddOnce(codes, i);
      }
      return false;
    }
    for (int i = 0; i < count; ++i) {
      // Stops at the first equal name, so of two registered names that differ only in case, the
      // lower index wins.
      if (EqualsIgnoringCase(item, registeredNames[static_cast<std::size_t>(i)])) {
        AddOnce(codes, i);
        break;
      }
    }
    return false;
  });
  return codes;
}

}  // namespace plevorin
