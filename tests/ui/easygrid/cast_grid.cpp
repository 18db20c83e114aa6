/*
 * Builds the cast-list fixture for the binder tests and provides helpers that drive it. The
 * constructor parents the grid and the sort edit to the form and binds the binder to the record
 * table, with a SortWatch installed as the table's gauge. It then declares the five cast columns
 * and binds the sort edit. Finally it zeroes the watch's counters, so tests count only what they
 * themselves cause. Import rewrites the table and refreshes through the binder. FilledRows, Header
 * and ClickCell read and drive the grid as a person would.
 */
#include "tests/ui/easygrid/cast_grid.h"

#include <memory>

#include "lib/superar/catalogue.h"
#include "lib/superar/table_core.h"
#include "platform/application.h"
#include "platform/input.h"

namespace plevorin {

CastGrid::CastGrid() {
  grid.SetParent(form.get());
  edit.SetParent(form.get());
  edit.SetText("orig#");
  grid.Font().SetName("Tahoma");
  grid.SetBounds(0, 0, 600, 100);
  // The raw pointer is taken before the move below, because afterwards the table owns the watch
  // and keeps it alive.
  auto owned = std::make_unique<SortWatch>(edit);
  watch = owned.get();
  ResetTable(table, 0);
  table.naturalCompare = true;
  table.gauge = std::move(owned);
  BindGrid(binder, grid, &table, true, false);
  grid.SetDoubleBuffered(false);
  // Leaves room for the header plus twenty rows, each a row height plus a grid line, and 5 pixels
  // more.
  grid.SetClientHeight((kVisibleRows + 1) * (grid.DefaultRowHeight() + grid.GridLineWidth()) + 5);
  DeclareColumn(binder, "Section", 56, true);
  DeclareColumn(binder, "SectionNumber", 59, true);
  DeclareColumn(binder, "Cast", 0, true);
  DeclareColumn(binder, "URL", 51, true);
  DeclareColumn(binder, "Role", 52, true);
  BindSortEdit(binder, edit);
  // Binding the edit and declaring columns can touch the watch, so it is reset last.
  watch->sorts = 0;
  watch->editTexts.clear();
}

void CastGrid::Import(int n) {
  ClearTable(table);
  for (int i = 1; i <= n; ++i) {
    AppendRecord(table);
    // The first n / 3 records (integer division) form section 1 and the rest section 2. For n = 30
    // that is 10 and 20 records.
    const int section = i <= n / 3 ? 1 : 2;
    SetCell(table, 0, 56, std::string(section == 1 ? "Directed by" : "Cast"));
    SetCell(table, 0, 59, std::to_string(section));
    SetCell(table, 0, 0, "Person " + std::to_string(i));
    SetCell(table, 0, 51, "https://example.org/name/nm" + std::to_string(1000 + i) + "/");
    // Roles run backwards, so record 1 of 300 holds "Role 300".
    SetCell(table, 0, 52, "Role " + std::to_string(n + 1 - i));
  }
  RefreshGrid(binder);
}

std::vector<int> CastGrid::FilledRows() const {
  std::vector<int> rows;
  // Starts at 1 to skip the header row.
  for (int r = 1; r < grid.RowCount(); ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) {
      if (!grid.Cells(c, r).empty()) {
        rows.push_back(r);
        break;
      }
    }
  }
  return rows;
}

std::vector<std::string> CastGrid::Header() const {
  std::vector<std::string> header;
  for (int c = 0; c < grid.ColCount(); ++c) header.push_back(grid.Cells(c, 0));
  return header;
}

void CastGrid::ClickCell(int row, int col, TShiftState held) {
  // The override lets handlers that read the shift state see the held keys. It is cleared
  // afterwards so it does not reach the next input.
  Application().SetKeyboardOverride(held);
  const TRect r = grid.CellRect(col, row);
  // Clicks the centre of the cell.
  const int x = (r.Left + r.Right) / 2;
  const int y = (r.Top + r.Bottom) / 2;
  SendMouseDown(grid, TMouseButton::mbLeft, x, y, held);
  SendMouseUp(grid, TMouseButton::mbLeft, x, y, held);
  Application().SetKeyboardOverride(std::nullopt);
}

std::vector<int> Rows(int first, int last) {
  std::vector<int> rows;
  for (int r = first; r <= last; ++r) rows.push_back(r);
  return rows;
}

}  // namespace plevorin
