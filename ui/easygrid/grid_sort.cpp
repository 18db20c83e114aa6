// The sort order of the grid binder: the sort-order edit field and the header click that edits
// the order.
#include "lib/easygrid/column_list.h"
#include "lib/easygrid/sort_order_edit.h"
#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/text/tokens.h"
#include "platform/application.h"
#include "platform/edit.h"
#include "platform/keyboard.h"
#include "ui/easygrid/easy_grid.h"

namespace plevorin {
namespace {

bool Held(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

// The order after a shift-click on the column shown at `col`; "" when the column has no key.
std::string ClickedOrder(const TEasyGrid& grid, std::int32_t col, bool add) {
  const std::int32_t index = ColumnAtDisplay(grid.Columns, col);
  if (index == 0 || grid.Table == nullptr) return {};
  const ArrayOfFiles& table = *grid.Table;
  const std::int32_t fieldId = grid.Columns[static_cast<std::size_t>(index - 1)].FieldId;
  const std::string key = FirstToken(GetFieldPart(table, fieldId, 3, true), ",");
  if (key.empty()) return {};
  if (add && table.sortOrder.empty()) return key;
  return EditSortOrder(table.sortOrder, table.keySeparator, key,
                       add ? SortKeyEdit::Add : SortKeyEdit::Replace);
}

}  // namespace

void BindSortEdit(TEasyGrid& grid, TEdit& edit) {
  grid.SortEdit = &edit;
  edit.OnChange = [&grid](TObject*) {
    if (!grid.WritingSortEdit) ApplySortEdit(grid);
  };
  ApplySortEdit(grid);
}

void ApplySortEdit(TEasyGrid& grid) {
  if (grid.SortEdit == nullptr || grid.Table == nullptr) return;
  grid.Table->sortOrder = grid.SortEdit->Text();
  SortTable(*grid.Table);
  RefreshGrid(grid);
}

void GridCellClick(TEasyGrid& grid, std::int32_t row, std::int32_t col) {
  if (Held(VK_MENU)) {
    const std::int32_t index = ColumnAtDisplay(grid.Columns, col);
    if (index != 0)
      HideColumn(grid, grid.Columns[static_cast<std::size_t>(index - 1)].FieldId, true);
  }
  if (row != 0 || !Held(VK_SHIFT)) return;
  const std::string order = ClickedOrder(grid, col, Held(VK_CONTROL));
  if (order.empty()) return;
  if (grid.SortEdit == nullptr) {
    grid.Table->sortOrder = order;
    SortTable(*grid.Table);
    RefreshGrid(grid);
    return;
  }
  TEdit& edit = *grid.SortEdit;
  grid.WritingSortEdit = true;
  edit.SetText(order);
  // The new order shows before a sort that may take a while. Only what is pending is handled:
  // waiting for a further message would hold the sort until the person moves the mouse.
  edit.Update();
  Application().ProcessMessages();
  grid.WritingSortEdit = false;
  if (edit.OnChange) edit.OnChange(&edit);
}

}  // namespace plevorin
