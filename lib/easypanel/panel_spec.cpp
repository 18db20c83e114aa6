/*
 * Turns a panel's size spec into the form that is stored, and into the specs the layout gets for a
 * panel shown in full or collapsed. SplitSpec cuts a spec at "|" into parts. The other functions
 * replace or raise the minimum and maximum, then join the parts again.
 */
#include "lib/easypanel/panel_spec.h"

#include <algorithm>
#include <array>
#include <optional>

#include "lib/text/list_items.h"
#include "lib/text/number_parse.h"

namespace plevorin {
namespace {

// The first four "|"-parts of a spec, missing ones empty, and whatever follows the second.
struct SpecParts {
  std::array<std::string_view, 4> part;
  std::string_view afterMinimum;
};

SpecParts SplitSpec(std::string_view spec) {
  SpecParts parts;
  std::size_t index = 0;
  std::size_t offset = 0;
  ForEachListItem(spec, "|", [&](std::string_view piece) {
    parts.part[index] = piece;
    // offset counts each piece and its separator, so after the second piece it points just past
    // the second "|". In "1|70|200|x" it is 5 and afterMinimum is "200|x". In "100|70" it is 7,
    // past the end, so afterMinimum is empty.
    offset += piece.size() + 1;
    if (index == 1) parts.afterMinimum = offset <= spec.size() ? spec.substr(offset) : "";
    // True once the fourth part is stored, so index never runs past the array.
    return ++index == parts.part.size();
  });
  return parts;
}

// IntOfText answers -1 for text it cannot read, so "-1" itself is told apart here.
std::optional<int> WholeNumber(std::string_view text) {
  const int value = IntOfText(text);
  if (value == -1 && text != "-1") return std::nullopt;
  return value;
}

// A part that is a limit, raised by `by`; anything else (no limit) as it is.
std::string RaiseLimit(std::string_view part, int by) {
  const int limit = IntOfText(part);
  if (limit < 0) return std::string(part);
  // The sum is taken in long long, so a large limit plus the title bar cannot overflow int.
  return std::to_string(static_cast<long long>(limit) + by);
}

}  // namespace

StoredPanelSpec NormalizePanelSpec(std::string_view spec, int designHeight, int minHeight) {
  if (spec.empty()) {
    const std::string m = std::to_string(minHeight);
    return {"0.1|" + m + "|" + m, minHeight};
  }
  const SpecParts parts = SplitSpec(spec);
  const std::optional<int> m = WholeNumber(parts.part[1]);
  // The declared minimum and the written minimum fall back differently: "100|abc|300" with
  // designHeight 50 and minHeight 10 is stored as "100|50|300" with minHeight 10.
  StoredPanelSpec stored{std::string(parts.part[0]), m.value_or(minHeight)};
  stored.spec += '|';
  stored.spec += std::to_string(m.value_or(designHeight));
  stored.spec += '|';
  stored.spec += parts.afterMinimum;
  return stored;
}

std::string FullPanelSpec(const FullSpecInput& input) {
  const SpecParts parts = SplitSpec(input.spec);
  std::string minimum = input.constraintMinHeight != 0 ? std::to_string(input.constraintMinHeight)
                                                       : std::string(parts.part[1]);
  std::string maximum(parts.part[2]);
  if (input.titleBarHeight > 0) {
    minimum = RaiseLimit(minimum, input.titleBarHeight);
    maximum = RaiseLimit(maximum, input.titleBarHeight);
  }
  // The flag is only tested, never copied, so the full spec has three parts: "1|70|200|x" with a
  // title bar of 20 and fullHeightOrSolo gives "1|90|".
  if (input.fullHeightOrSolo && !parts.part[3].empty()) maximum.clear();
  std::string full(parts.part[0]);
  full += '|';
  full += minimum;
  full += '|';
  full += maximum;
  return full;
}

int CollapsedPanelHeight(int titleBarHeight, int bevelWidth, int buttonHeight,
                         int collapsedMinimum) {
  const int height = titleBarHeight > 0 ? 2 * bevelWidth + titleBarHeight : buttonHeight;
  return std::max(height, collapsedMinimum);
}

std::string CollapsedPanelSpec(int collapsedHeight, int collapsedMinimum) {
  return "0.1|" + std::to_string(collapsedHeight) + "|" + std::to_string(collapsedMinimum);
}

int SpecMinimum(std::string_view spec) {
  return std::max(0, IntOfText(SplitSpec(spec).part[1]));
}

}  // namespace plevorin
