// Filling the grid from the table: the column set-up, the rows around the visible ones, and
// the sort order shown in the edit.
#include <algorithm>

#include "lib/easygrid/column_list.h"
#include "lib/easygrid/row_window.h"
#include "lib/superar/catalogue.h"
#include "lib/superar/table_core.h"
#include "platform/adv_string_grid.h"
#include "platform/edit.h"
#include "ui/easygrid/easy_grid.h"
#include "ui/easygrid/grid_look.h"

namespace plevorin {
namespace {

// A grid with no table attached counts as having no records.
std::int32_t RecordCount(const TEasyGrid& grid) {
  return grid.Table != nullptr ? grid.Table->count : 0;
}

// Writes only the cells whose text changed, so that an unchanged row costs no repaint.
void FillRow(TEasyGrid& grid, std::int32_t row) {
  TAdvStringGrid& g = *grid.Grid;
  // Rows outside the grid and calls without a table are ignored.
  if (row < 0 || row >= g.RowCount() || grid.Table == nullptr) return;
  g.BeginUpdate();
  int col = 0;
  for (const ColDataT& c : grid.Columns) {
    if (!c.Visible) continue;
    // Only visible columns are written, into consecutive grid columns; row 0 takes the header from
    // part 1 of the field's catalogue entry, and other rows take the record's cell text.
    const std::string text = row == 0 ? GetFieldPart(*grid.Table, c.FieldId, 1, true)
                                      : GetCellText(*grid.Table, row, c.FieldId, true);
    if (g.Cells(col, row) != text) g.SetCells(col, row, text);
    ++col;
  }
  g.EndUpdate();
}

void ClearRow(TEasyGrid& grid, std::int32_t row) {
  TAdvStringGrid& g = *grid.Grid;
  if (row < 0 || row >= g.RowCount()) return;
  g.BeginUpdate();
  for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, row, "");
  g.EndUpdate();
}

void ShowSortOrder(TEasyGrid& grid) {
  if (grid.SortEdit == nullptr || grid.Table == nullptr) return;
  // The flag is raised around SetText so the edit's change handler does not take this write for
  // the person's edit and sort again.
  grid.WritingSortEdit = true;
  grid.SortEdit->SetText(grid.Table->sortOrder);
  grid.WritingSortEdit = false;
}

}  // namespace

// Returns the number of visible columns. With none, the grid shrinks to one column and one data
// row that shows the no-data text across the full client width, and 0 is returned.
std::int32_t SetupColumns(TEasyGrid& grid, std::int32_t topHint) {
  TAdvStringGrid& g = *grid.Grid;
  const std::int32_t count = RecordCount(grid);
  const std::int32_t n = VisibleColumnCount(grid.Columns);
  if (n == 0) {
    g.SetColCount(1);
    g.SetRowCount(g.FixedRows() + 1);
    for (int r = 0; r < g.RowCount(); ++r) g.SetCells(0, r, "");
    g.SetCells(0, 0, NoDataText(count, grid.ColumnCount()));
    g.SetColWidths(0, g.ClientWidth());
    return 0;
  }
  g.SetColCount(n);
  // The rows are resized only when the record count changed; the top row is kept at the larger of
  // the current top and topHint.
  if (g.FixedRows() + count != g.RowCount()) {
    std::int32_t top = std::max(g.TopRow(), topHint);
    // At least 2 rows are kept even with no records.
    g.SetRowCount(std::max(2, g.FixedRows() + count));
    if (g.RowCount() < top) {
      // If the rows shrank below that top, the top moves back one screenful from the end, but not
      // below 2; for example, 50 rows with a 200-pixel client and 18+2-pixel rows give 40.
      top =
          std::max(2, g.RowCount() - g.ClientHeight() / (g.DefaultRowHeight() + g.GridLineWidth()));
    }
    g.SetTopRow(top);
  }
  // Fixed columns are removed before widths are set, so the width spec starts at column 0.
  g.SetFixedCols(0);
  ApplyGridColumnSpec(g, VisibleWidthSpecs(grid.Columns));
  g.SetLeftCol(g.FixedCols());
  return n;
}

void LoadRows(TEasyGrid& grid, std::int32_t from, std::int32_t to) {
  if (grid.Grid == nullptr) return;
  // Loading is saved and restored rather than cleared, so a nested call leaves an outer load still
  // marked.
  const bool wasLoading = grid.Loading;
  grid.Loading = true;
  if (SetupColumns(grid, from) != 0) {
    const std::int32_t count = RecordCount(grid);
    // With no records, the single data row is blanked.
    if (count == 0) ClearRow(grid, 1);
    // PlanRowWindow compares the wanted range with the one loaded before, giving runs to clear and
    // the range to fill.
    const RowWindowT plan = PlanRowWindow(from, to, count, grid.LoadedFrom, grid.LoadedTo);
    for (const RowRunT& run : plan.clear) {
      for (std::int32_t r = run.first; r <= run.last; ++r) ClearRow(grid, r);
    }
    for (std::int32_t r = plan.fill.first; r <= plan.fill.last; ++r) FillRow(grid, r);
    // The header row is refilled on every load, because the column set-up may have changed it.
    FillRow(grid, 0);
    // The loaded range is remembered, so the next plan can clear or keep these rows.
    grid.LoadedFrom = plan.fill.first;
    grid.LoadedTo = plan.fill.last;
  }
  grid.Loading = wasLoading;
}

void RefreshGrid(TEasyGrid& grid) {
  if (grid.Grid == nullptr) return;
  const TAdvStringGrid& g = *grid.Grid;
  // Setting up the columns may move the top row (fewer records than before); the rows around
  // the new top row are then the ones to fill.
  for (int pass = 0; pass < 2; ++pass) {
    const std::int32_t top = g.TopRow();
    // Loads from the top row through one screen of rows, plus one more row and RowMargin.
    LoadRows(grid, top, top + g.VisibleRowCount() + 1 + grid.RowMargin);
    if (g.TopRow() == top) break;
  }
  ShowSortOrder(grid);
}

void LoadAllRows(TEasyGrid& grid) {
  if (grid.Grid == nullptr) return;
  // Rows 1 through the record count, that is, every data row.
  LoadRows(grid, 1, RecordCount(grid));
  ShowSortOrder(grid);
}

}  // namespace plevorin
