// Looking up, counting, inserting, deleting and moving the binder's column definitions, and the
// text of the grid's no-data cell: the window-free half of the column rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/easygrid/col_data.h"

namespace plevorin {

// 1-based position of the definition showing `fieldId`; 0 when none does.
[[nodiscard]] std::int32_t FindColumn(const ColumnList& columns, std::int32_t fieldId);
// 1-based position of the definition shown at display position `position` (0-based); 0 when
// fewer columns are visible.
[[nodiscard]] std::int32_t ColumnAtDisplay(const ColumnList& columns, std::int32_t position);
[[nodiscard]] std::int32_t VisibleColumnCount(const ColumnList& columns);
// The width specs of the visible definitions in display order, joined by ",".
[[nodiscard]] std::string VisibleWidthSpecs(const ColumnList& columns);

// Removes definition `index` (1-based); false, and nothing changes, outside 1..size.
bool DeleteColumnAt(ColumnList& columns, std::int32_t index);
// Puts `column` at position `index` (1-based), the later ones one place back; an index past the
// end appends.
void InsertColumnAt(ColumnList& columns, std::int32_t index, ColDataT column);
// The user dragged the column shown at display position `from` onto display position `to`: the
// definition shown at `from` leaves its place and takes the place of the one shown at `to`
// (both looked up before the change), so the definitions follow the grid's own move. False,
// and nothing changes, when either position shows no column.
bool MoveDisplayedColumn(ColumnList& columns, std::int32_t from, std::int32_t to);

// What the grid's one cell says when no column is visible: "No Data displayable" while the
// table holds records and columns are defined, else "No Data".
[[nodiscard]] std::string_view NoDataText(std::int32_t recordCount, std::int32_t columnCount);

}  // namespace plevorin
