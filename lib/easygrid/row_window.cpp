/*
 * Example: after loading 1..50, a load of 41..90 of 100 records fills 41..90, clears 1..40 above
 * it and nothing below, since 91..50 is empty.
 */
#include "lib/easygrid/row_window.h"

#include <algorithm>

namespace plevorin {

RowWindowT PlanRowWindow(std::int32_t from, std::int32_t to, std::int32_t count,
                         std::int32_t loadedFrom, std::int32_t loadedTo) {
  RowWindowT plan;
  plan.fill = RowRunT{std::max(1, from), std::min(count, to)};
  const RowRunT old{loadedFrom, loadedTo};
  if (old.Empty()) return plan;
  if (plan.fill.Empty()) {
    plan.clear[0] = old;
    return plan;
  }
  plan.clear[0] = RowRunT{old.first, std::min(old.last, plan.fill.first - 1)};
  plan.clear[1] = RowRunT{std::max(old.first, plan.fill.last + 1), old.last};
  return plan;
}

}  // namespace plevorin
