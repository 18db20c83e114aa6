#include "lib/easypanel/distribute_sizes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "lib/text/number_parse.h"

namespace plevorin {
namespace {

constexpr double kSmallestWeight = 0.1;
constexpr std::int32_t kNoLimit = -1;

// Trivial on purpose: the table below leaves the entries beyond `count` unwritten.
struct Item {
  double weight;
  std::int32_t minimum;
  std::int32_t maximum;
  // Wider than a pixel count needs, so that raising an item to a huge minimum cannot overflow.
  std::int64_t size;
  bool active;
};

constexpr Item kUnlimitedItem = {kSmallestWeight, kNoLimit, kNoLimit, 0, true};

// The layout runs this on every resize: the table lives on the stack, never on the heap, and
// only the entries in use are ever written.
struct ItemTable {
  std::array<Item, kMaxSizeSpecs> items;
  std::size_t count = 0;
  bool anyMinimum = false;
  bool anyMaximum = false;
};

// Cuts the next piece up to `separator` off the front of `rest`.
std::string_view NextPiece(std::string_view& rest, char separator) {
  const std::size_t end = rest.find(separator);
  const std::string_view piece = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return piece;
}

std::int32_t LimitOf(std::string_view part) {
  const std::int32_t limit = IntOfText(part);
  return limit < 0 ? kNoLimit : limit;
}

Item ParseItem(std::string_view spec) {
  Item item = kUnlimitedItem;
  const double weight = RealOfText(NextPiece(spec, '|'), 0);
  if (weight > 0) item.weight = weight;
  item.minimum = LimitOf(NextPiece(spec, '|'));
  item.maximum = LimitOf(NextPiece(spec, '|'));
  if (item.minimum != kNoLimit && item.maximum != kNoLimit && item.maximum < item.minimum) {
    item.maximum = item.minimum;
  }
  return item;
}

void ShareOut(ItemTable& table, std::int32_t total) {
  double weightSum = 0;
  for (std::size_t i = 0; i < table.count; ++i) weightSum += table.items[i].weight;
  if (weightSum == 0) weightSum = 1;
  std::int64_t rest = total;
  for (std::size_t i = 0; i < table.count; ++i) {
    Item& item = table.items[i];
    const double percent = item.weight / weightSum * 100;
    item.size = static_cast<std::int64_t>(total * percent / 100);
    rest -= item.size;
  }
  if (rest <= 0) return;
  // The same as handing the rest out one pixel at a time from the first item on, wrapping round,
  // without a pixel-by-pixel loop when the shares of huge weights all truncated to nothing.
  const auto count = static_cast<std::int64_t>(table.count);
  for (std::size_t i = 0; i < table.count; ++i) {
    table.items[i].size += rest / count + (static_cast<std::int64_t>(i) < rest % count ? 1 : 0);
  }
}

// The pixels that still pass one at a time, in list order, to or from the active items, a pass
// over the list at a time: an item found at its limit on its turn drops out and takes no pixel.
// `roomOf` tells how many more pixels an active item can take or give before that; `step` is +1
// (taking) or -1 (giving). The passes in which no item reaches its limit and the excess does not
// run out are made at once, so the work grows with the number of items, not with the pixels.
template <typename RoomOf, typename AtLimit>
void HandOutPixels(ItemTable& table, std::int64_t excess, std::size_t active, std::int64_t step,
                   RoomOf roomOf, AtLimit atLimit) {
  while (excess > 0 && active > 0) {
    std::int64_t passes = excess / static_cast<std::int64_t>(active);
    for (std::size_t i = 0; i < table.count && passes > 0; ++i) {
      if (table.items[i].active) passes = std::min(passes, roomOf(table.items[i]));
    }
    if (passes > 0) {
      for (std::size_t i = 0; i < table.count; ++i) {
        if (table.items[i].active) table.items[i].size += step * passes;
      }
      excess -= passes * static_cast<std::int64_t>(active);
    }
    for (std::size_t i = 0; i < table.count && excess > 0; ++i) {
      Item& item = table.items[i];
      if (!item.active) continue;
      if (atLimit(item)) {
        item.active = false;
        --active;
      } else {
        item.size += step;
        --excess;
      }
    }
  }
}

void RaiseToMinimums(ItemTable& table) {
  std::int64_t excess = 0;
  std::size_t active = table.count;
  for (std::size_t i = 0; i < table.count; ++i) {
    Item& item = table.items[i];
    item.active = true;
    if (item.minimum != kNoLimit && item.size <= item.minimum) {
      excess += item.minimum - item.size;
      item.size = item.minimum;
      item.active = false;
      --active;
    }
  }
  // An item without a minimum (kNoLimit, -1) gives pixels down to -1.
  HandOutPixels(
      table, excess, active, -1,
      [](const Item& item) { return std::max<std::int64_t>(item.size - item.minimum, 0); },
      [](const Item& item) { return item.size <= item.minimum; });
}

void CutToMaximums(ItemTable& table) {
  std::int64_t excess = 0;
  std::size_t active = table.count;
  for (std::size_t i = 0; i < table.count; ++i) {
    Item& item = table.items[i];
    item.active = true;
    if (item.maximum != kNoLimit && item.size >= item.maximum) {
      excess += item.size - item.maximum;
      item.size = item.maximum;
      item.active = false;
      --active;
    }
  }
  HandOutPixels(
      table, excess, active, +1,
      [](const Item& item) {
        return item.maximum == kNoLimit ? std::numeric_limits<std::int64_t>::max()
                                        : std::max<std::int64_t>(item.maximum - item.size, 0);
      },
      [](const Item& item) { return item.maximum != kNoLimit && item.size >= item.maximum; });
}

std::string Distribute(ItemTable& table, std::int32_t total) {
  if (table.count == 0) return "";
  ShareOut(table, total);
  if (table.anyMinimum) RaiseToMinimums(table);
  if (table.anyMaximum) CutToMaximums(table);
  std::string sizes;
  sizes.reserve(table.count * 6);
  for (std::size_t i = 0; i < table.count; ++i) {
    if (i > 0) sizes += ',';
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, table.items[i].size);
    sizes.append(buffer, result.ptr);
  }
  return sizes;
}

std::size_t CheckedItemCount(std::int64_t count) {
  if (count > static_cast<std::int64_t>(kMaxSizeSpecs)) throw RangeError();
  return static_cast<std::size_t>(count);
}

}  // namespace

RangeError::RangeError() : std::out_of_range("Range check error") {}

std::string DistributeSizes(std::int32_t total, std::string_view specs) {
  if (specs.empty()) return "";
  ItemTable table;
  table.count = CheckedItemCount(std::count(specs.begin(), specs.end(), ',') + 1);
  for (std::size_t i = 0; i < table.count; ++i) {
    const Item item = ParseItem(NextPiece(specs, ','));
    table.anyMinimum = table.anyMinimum || item.minimum != kNoLimit;
    table.anyMaximum = table.anyMaximum || item.maximum != kNoLimit;
    table.items[i] = item;
  }
  return Distribute(table, total);
}

std::string DistributeEqually(std::int32_t total, std::int32_t n) {
  if (n <= 0) return "";
  ItemTable table;
  table.count = CheckedItemCount(n);
  for (std::size_t i = 0; i < table.count; ++i) {
    table.items[i] = kUnlimitedItem;
    table.items[i].weight = 100;
  }
  return Distribute(table, total);
}

}  // namespace plevorin
