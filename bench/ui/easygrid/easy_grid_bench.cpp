// The Data Explorer's costs with many records: a refresh after scrolling (which must not grow
// with the number of records), a header-click sort beside the plain sort, and one scroll-bar
// step with its repaint, all off screen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"
#include "platform/adv_string_grid.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/input.h"
#include "ui/easygrid/easy_grid.h"

namespace plevorin {
namespace {

constexpr int kVisibleRows = 30;

// The main window's grid with its five cast columns over `records` records, in creation order,
// the sort edit bound; record i names "Person i".
class Explorer {
 public:
  explicit Explorer(std::int32_t records) {
    grid.SetParent(form.get());
    edit.SetParent(form.get());
    edit.SetText("orig#");
    grid.SetBounds(0, 0, 900, 100);
    ResetTable(table, records);
    table.naturalCompare = true;
    BindGrid(binder, grid, &table, true, false);
    grid.SetClientHeight((kVisibleRows + 1) * (grid.DefaultRowHeight() + grid.GridLineWidth()));
    DeclareColumn(binder, "Section", 56, true);
    DeclareColumn(binder, "SectionNumber", 59, true);
    DeclareColumn(binder, "Cast", 0, true);
    DeclareColumn(binder, "URL", 51, true);
    DeclareColumn(binder, "Role", 52, true);
    std::mt19937 random(42);
    std::uniform_int_distribution<int> role(0, 4999);
    for (std::int32_t i = 1; i <= records; ++i) {
      AppendRecord(table);
      const int section = i % 7 == 0 ? 1 : 2;
      SetCell(table, 0, 56, std::string(section == 1 ? "Directed by" : "Cast"));
      SetCell(table, 0, 59, std::to_string(section));
      SetCell(table, 0, 0, "Person " + std::to_string(i));
      SetCell(table, 0, 51, "https://example.org/name/nm" + std::to_string(1000000 + i) + "/");
      SetCell(table, 0, 52, "[[Role " + std::to_string(role(random)) + "]]");
    }
    BindSortEdit(binder, edit);
  }

  // Whether the row at the top of the view shows its record.
  [[nodiscard]] bool ShowsTopRecord() const {
    const int top = grid.TopRow();
    return grid.Cells(2, top) == GetCellText(table, top, 0, true) &&
           grid.Cells(2, top + kVisibleRows - 1) ==
               GetCellText(table, top + kVisibleRows - 1, 0, true);
  }

  ArrayOfFiles table;
  TEasyGrid binder;
  Owned<TForm> form = MakeUnowned<TForm>();
  TAdvStringGrid& grid = Make<TAdvStringGrid>(*form);
  TEdit& edit = Make<TEdit>(*form);
};

// A page down at a time through the same first rows whatever the table's size, each page a
// refresh of the rows around the new view and an emptying of those that left it.
void BM_RefreshAfterScrollingAPage(benchmark::State& state) {
  Explorer explorer(static_cast<std::int32_t>(state.range(0)));
  int top = 1;
  for (auto _ : state) {
    top = top + kVisibleRows > 900 ? 1 : top + kVisibleRows;
    explorer.grid.SetTopRow(top);  // the grid reports the move; the binder refreshes
  }
  if (explorer.grid.TopRow() != top || !explorer.ShowsTopRecord()) {
    state.SkipWithError("the view does not show its records");
  }
}
BENCHMARK(BM_RefreshAfterScrollingAPage)
    ->ArgName("records")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

// Jumps anywhere in the table, as a dragged thumb does: a load empties only the rows the last
// one filled, so a jump costs what a page does.
void BM_RefreshAfterJumping(benchmark::State& state) {
  Explorer explorer(static_cast<std::int32_t>(state.range(0)));
  std::mt19937 random(7);
  std::uniform_int_distribution<int> anywhere(1, explorer.grid.RowCount() - kVisibleRows);
  for (auto _ : state) explorer.grid.SetTopRow(anywhere(random));
  if (!explorer.ShowsTopRecord()) state.SkipWithError("the view does not show its records");
}
BENCHMARK(BM_RefreshAfterJumping)
    ->ArgName("records")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

constexpr std::int32_t kSortRecords = 100'000;

// Shift-clicks on the "Cast" header: each reverses the order by name, sorts and refreshes.
void BM_HeaderClickSort(benchmark::State& state) {
  Explorer explorer(kSortRecords);
  Application().SetKeyboardOverride(TShiftFlag::ssShift);
  for (auto _ : state) GridCellClick(explorer.binder, 0, 2);
  Application().SetKeyboardOverride(std::nullopt);
  const bool descending = explorer.table.sortOrder == "-cast";
  if (explorer.table.sortOrder != (descending ? "-cast" : "cast") ||
      explorer.edit.Text() != explorer.table.sortOrder || !explorer.ShowsTopRecord() ||
      explorer.grid.Cells(2, 1) != (descending ? "Person 100000" : "Person 1")) {
    state.SkipWithError("not sorted by the clicked column");
  }
  state.SetItemsProcessed(state.iterations() * kSortRecords);
}
BENCHMARK(BM_HeaderClickSort)->Unit(benchmark::kMillisecond);

// The same sorts without the grid: the table's own cost.
void BM_PlainSortByCast(benchmark::State& state) {
  Explorer explorer(kSortRecords);
  bool descending = true;
  for (auto _ : state) {
    SetSortOrderAndSort(explorer.table, descending ? "-cast" : "cast");
    descending = !descending;
  }
  if (GetCellText(explorer.table, 1, 0, true) != (descending ? "Person 1" : "Person 100000")) {
    state.SkipWithError("not sorted");
  }
  state.SetItemsProcessed(state.iterations() * kSortRecords);
}
BENCHMARK(BM_PlainSortByCast)->Unit(benchmark::kMillisecond);

// One step of the scroll bar (a row, or a page), as the person clicks it: the grid moves, the
// binder refreshes, and the view is painted.
void BM_ScrollBarStep(benchmark::State& state) {
  const int step = static_cast<int>(state.range(0));
  Explorer explorer(kSortRecords);
  TBitmap picture(explorer.grid.ClientWidth(), explorer.grid.ClientHeight());
  int position = 0;
  const int last = explorer.grid.RowCount() - kVisibleRows - 1;
  for (auto _ : state) {
    position = position + step > last ? 0 : position + step;
    SendScrollBarPosition(explorer.grid, true, position);
    explorer.grid.Paint(picture.Canvas());
  }
  if (explorer.grid.TopRow() != position + 1 || !explorer.ShowsTopRecord()) {
    state.SkipWithError("the view does not show its records");
  }
}
BENCHMARK(BM_ScrollBarStep)
    ->ArgName("rows")
    ->Arg(1)
    ->Arg(kVisibleRows)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plevorin
