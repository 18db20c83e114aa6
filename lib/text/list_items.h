// Walking the items of a separated list without copying them; shared by the list and token
// operations.
#pragma once

#include <string_view>

namespace plevorin {

// Calls `visit` with each item of `list` in order until it returns true. An empty separator
// makes the whole list one item; an empty list is one empty item.
template <typename Visit>
void ForEachListItem(std::string_view list, std::string_view separator, Visit visit) {
  std::size_t from = 0;
  while (true) {
    const std::size_t at = separator.empty() ? std::string_view::npos : list.find(separator, from);
    if (at == std::string_view::npos) {
      visit(list.substr(from));
      return;
    }
    if (visit(list.substr(from, at - from))) return;
    from = at + separator.size();
  }
}

}  // namespace plevorin
