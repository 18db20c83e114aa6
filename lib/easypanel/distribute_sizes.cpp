#include "lib/easypanel/distribute_sizes.h"

#include <algorithm>
#include <array>
#include <charconv>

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
  while (excess > 0 && active > 0) {
    for (std::size_t i = 0; i < table.count && excess > 0; ++i) {
      Item& item = table.items[i];
      if (!item.active) continue;
      if (item.size <= item.minimum) {
        item.active = false;
        --active;
      } else {
        --item.size;
        --excess;
      }
    }
  }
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
  while (excess > 0 && active > 0) {
    for (std::size_t i = 0; i < table.count && excess > 0; ++i) {
      Item& item = table.items[i];
      if (!item.active) continue;
      if (item.maximum != kNoLimit && item.size >= item.maximum) {
        item.active = false;
        --active;
      } else {
        ++item.size;
        --excess;
      }
    }
  }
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
