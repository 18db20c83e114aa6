// Which record rows of the grid a load fills and which it empties. The grid holds text only in
// the header and in the rows of the last load, so a new load fills its own window and empties
// only the rows of the previous window that fall outside the new one: the work follows the size
// of the windows, never the number of records.
#pragma once

#include <cstdint>

namespace plevorin {

// A run of rows first..last; empty when last < first.
struct RowRunT {
  std::int32_t first = 1;
  std::int32_t last = 0;
  [[nodiscard]] bool Empty() const { return last < first; }
  friend bool operator==(const RowRunT&, const RowRunT&) = default;
};

struct RowWindowT {
  RowRunT fill;      // max(1, from) .. min(count, to): the new window
  RowRunT clear[2];  // rows of the previous window above and below the new one
};

// The plan for loading rows `from`..`to` of a table of `count` records after a load that filled
// `loadedFrom`..`loadedTo` (nothing when loadedTo < loadedFrom).
[[nodiscard]] RowWindowT PlanRowWindow(std::int32_t from, std::int32_t to, std::int32_t count,
                                       std::int32_t loadedFrom, std::int32_t loadedTo);

}  // namespace plevorin
