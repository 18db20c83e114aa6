// Separated lists held in one text ("a,b,c" with the separator ",").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

// The list item (as spelled in the list) equal to the key, compared as FoldCase folds them; ""
// when none. When the key itself holds the separator, its items are tried in order and the
// first one found in the list is returned (as spelled in the key, folded).
[[nodiscard]] std::string FindListItem(std::string_view key, std::string_view list,
                                       std::string_view separator, bool caseSensitive = false);
// 1-based index of the item in the list; 0 when absent or when any argument is empty.
[[nodiscard]] std::int32_t ListIndexOf(std::string_view item, std::string_view list,
                                       std::string_view separator, bool caseSensitive = false);
// 0 for an empty text, else the number of separators + 1.
[[nodiscard]] std::int32_t FieldCount(std::string_view text, std::string_view separator);
// The list without every item equal to `item`; empty items vanish, the rest keep their order.
[[nodiscard]] std::string RemoveListItem(std::string_view item, std::string_view list,
                                         std::string_view separator, bool caseSensitive = false);

}  // namespace plevorin
