/*
 * Index arithmetic over the column definitions, all in the binder's 1-based numbering, where 0
 * means no definition. Display positions count only visible definitions, so ColumnAtDisplay maps a
 * grid position back to a definition. MoveDisplayedColumn builds a drag from that lookup together
 * with DeleteColumnAt and InsertColumnAt.
 */
#include "lib/easygrid/column_list.h"

#include <algorithm>

namespace plevorin {

std::int32_t FindColumn(const ColumnList& columns, std::int32_t fieldId) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // When two definitions show the same field, the first one wins.
    if (columns[i].FieldId == fieldId) return static_cast<std::int32_t>(i) + 1;
  }
  return 0;
}

std::int32_t ColumnAtDisplay(const ColumnList& columns, std::int32_t position) {
  if (position < 0) return 0;
  std::int32_t seen = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i].Visible) continue;
    if (seen == position) return static_cast<std::int32_t>(i) + 1;
    ++seen;
  }
  return 0;
}

std::int32_t VisibleColumnCount(const ColumnList& columns) {
  return static_cast<std::int32_t>(
      std::count_if(columns.begin(), columns.end(), [](const ColDataT& c) { return c.Visible; }));
}

std::string VisibleWidthSpecs(const ColumnList& columns) {
  std::string specs;
  bool first = true;
  for (const ColDataT& c : columns) {
    if (!c.Visible) continue;
    if (!first) specs += ',';
    specs += c.WidthSpec;
    first = false;
  }
  return specs;
}

bool DeleteColumnAt(ColumnList& columns, std::int32_t index) {
  if (index < 1 || index > static_cast<std::int32_t>(columns.size())) return false;
  columns.erase(columns.begin() + (index - 1));
  return true;
}

void InsertColumnAt(ColumnList& columns, std::int32_t index, ColDataT column) {
  // An index below 1 puts the column in front; an index past size + 1 appends it.
  const auto at = std::clamp<std::int32_t>(index, 1, static_cast<std::int32_t>(columns.size()) + 1);
  columns.insert(columns.begin() + (at - 1), std::move(column));
}

bool MoveDisplayedColumn(ColumnList& columns, std::int32_t from, std::int32_t to) {
  const std::int32_t f = ColumnAtDisplay(columns, from);
  const std::int32_t t = ColumnAtDisplay(columns, to);
  if (f == 0 || t == 0) return false;
  // Example with definitions A, B, C all visible: a drag from 0 to 2 gives f = 1 and t = 3,
  // deleting A leaves B, C, and inserting at 3 gives B, C, A. A drag from 2 to 0 gives C, A, B.
  ColDataT moved = columns[static_cast<std::size_t>(f - 1)];
  DeleteColumnAt(columns, f);
  // Position t was taken before the deletion: moving right, the definition lands just behind
  // the one that was at t; moving left, just before it; either way where the grid put it.
  InsertColumnAt(columns, t, std::move(moved));
  return true;
}

std::string_view NoDataText(std::int32_t recordCount, std::int32_t columnCount) {
  return recordCount > 0 && columnCount > 0 ? "No Data displayable" : "No Data";
}

}  // namespace plevorin
