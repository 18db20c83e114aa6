#include "lib/easygrid/sort_order_edit.h"

#include <cstdint>

#include "lib/text/search.h"

namespace plevorin {
namespace {

// 1-based position of the key in the order (after its "-" when descending); 0 when it is not
// there. A key counts only as a whole key of the order, as the sort itself cuts it: a name that
// merely holds the key, or holds it after a hyphen of its own ("co-star" for "star"), is
// another key.
std::int32_t FindKey(std::string_view order, std::string_view separator, std::string_view key) {
  if (separator.empty()) return PosCase(key, order, true);
  std::size_t start = 0;
  while (start <= order.size()) {
    std::size_t end = order.find(separator, start);
    if (end == std::string_view::npos) end = order.size();
    std::string_view token = order.substr(start, end - start);
    const bool descending = !token.empty() && token.front() == '-';
    if (descending) token.remove_prefix(1);
    if (token == key) return static_cast<std::int32_t>(start + (descending ? 2 : 1));
    start = end + separator.size();
  }
  return 0;
}

}  // namespace

std::string EditSortOrder(std::string_view order, std::string_view separator, std::string_view key,
                          SortKeyEdit mode) {
  const std::int32_t pos = FindKey(order, separator, key);
  const auto at = static_cast<std::size_t>(pos - 1);
  const bool descending = pos > 1 && order[at - 1] == '-';
  std::string result(order);
  if (mode == SortKeyEdit::Add) {
    if (pos == 0) {
      result += separator;
      result += key;
    } else if (descending) {
      result.erase(at - 1, 1);
    } else {
      result.insert(at, "-");
    }
    return result;
  }
  if (pos == 0) return std::string(key);
  const std::string reversed = "-" + std::string(key);
  if (order == key || order == reversed) return descending ? std::string(key) : reversed;
  return std::string(key);
}

}  // namespace plevorin
