/*
 * Replaces placeholder names in a template while copying it to the output, keeping each
 * placeholder's next match offset and always taking the earliest one.
 */
#include "wiki/templates/placeholder_fill.h"

#include <algorithm>
#include <array>

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t kMostPlaceholders = 4;

}  // namespace

void AppendFilled(std::string& out, std::string_view text,
                  std::span<const Placeholder> placeholders) {
  // The next match of each placeholder, searched again only once the text has passed it.
  std::array<std::size_t, kMostPlaceholders> next{};
  const std::size_t count = std::min(placeholders.size(), kMostPlaceholders);
  for (std::size_t k = 0; k < count; ++k) {
    // An empty name would match at every offset without moving on, so it counts as never found.
    next[k] = placeholders[k].name.empty() ? npos : text.find(placeholders[k].name);
  }
  std::size_t at = 0;
  while (true) {
    std::size_t earliest = npos;
    std::size_t which = 0;
    for (std::size_t k = 0; k < count; ++k) {
      if (next[k] != npos && next[k] < at) next[k] = text.find(placeholders[k].name, at);
      if (next[k] < earliest) {
        earliest = next[k];
        which = k;
      }
    }
    if (earliest == npos) break;
    out.append(text.substr(at, earliest - at));
    out.append(placeholders[which].value);
    // For "[[link|desc]]", link is found at 2 and at becomes 6; desc at 7 is still ahead, so "|"
    // is copied before its value.
    at = earliest + placeholders[which].name.size();
  }
  out.append(text.substr(at));
}

}  // namespace plevorin
