// Binding, column definitions and column visibility of the grid binder.
#include "ui/easygrid/easy_grid.h"

#include "lib/easygrid/column_list.h"
#include "lib/superar/catalogue.h"
#include "platform/adv_string_grid.h"
#include "ui/easygrid/grid_look.h"
#include "ui/easygrid/grid_menu.h"

namespace plevorin {
namespace {

// Field ids of the default columns; 0 marks the placeholder column that the first added column
// replaces.
constexpr std::int32_t kRowMargin = 50;
constexpr std::int32_t kIncludedField = 96;
constexpr std::int32_t kNumberField = 69;
constexpr std::int32_t kOriginalNumberField = 88;
constexpr std::int32_t kPlaceholderField = 0;

// The hidden mark (part 8, without defaults) of the field; "" without a table.
bool MarkedHidden(const TEasyGrid& grid, std::int32_t fieldId) {
  return grid.Table != nullptr && !GetFieldPart(*grid.Table, fieldId, 8, false).empty();
}

// Three default columns that start hidden, plus a placeholder. PlaceholderPending stays false
// while they are added so AddColumn keeps the placeholder, and is set afterwards so the next added
// column replaces it.
void InstallDefaultColumns(TEasyGrid& grid) {
  grid.Columns.clear();
  grid.Grid->SetPopupMenu(nullptr);
  grid.PlaceholderPending = false;
  AddColumn(grid, kIncludedField, "0.1|15|20", false);
  AddColumn(grid, kNumberField, "10|20|50", false);
  AddColumn(grid, kOriginalNumberField, "10|20|50", false);
  AddColumn(grid, kPlaceholderField, "80", false);
  for (std::int32_t id : {kIncludedField, kNumberField, kOriginalNumberField}) {
    // Hidden after adding, because AddColumn shows every column whose field is not marked hidden.
    HideColumn(grid, id, false);
  }
  grid.PlaceholderPending = true;
  if (grid.Table != nullptr) LoadDefaultCatalogue(*grid.Table);
}

void Rebuild(TEasyGrid& grid) {
  RebuildMenu(grid);
  RefreshGrid(grid);
}

}  // namespace

void BindGrid(TEasyGrid& grid, TAdvStringGrid& control, ArrayOfFiles* table, bool install,
              bool refreshNow) {
  grid.Grid = &control;
  grid.Table = table;
  grid.DefaultFont = control.Font();
  grid.SortEdit = nullptr;
  control.SetDoubleBuffered(false);
  control.Font() = grid.DefaultFont;
  // An empty range (from 1 to 0): no record rows count as filled yet.
  grid.LoadedFrom = 1;
  grid.LoadedTo = 0;
  grid.RowMargin = kRowMargin;
  if (install) {
    ApplyGridLook(control);
    // The handlers capture grid by reference, so the TEasyGrid has to outlive the control's use of
    // them.
    control.OnTopLeftChanged = [&grid](TObject*) {
      if (!grid.Loading) RefreshGrid(grid);
    };
    control.OnColumnMoved = [&grid](TObject*, int from, int to) { MoveColumn(grid, from, to); };
    control.SetRowCount(2);
    control.SetEnableHTML(false);
    control.SetEditWithTags(true);
    control.Navigation().HomeEndKey = THomeEndAction::heFirstLastRow;
    RebuildMenu(grid);
    control.OnClickCell = [&grid](TObject*, int row, int col) { GridCellClick(grid, row, col); };
    InstallDefaultColumns(grid);
  }
  if (refreshNow) RefreshGrid(grid);
}

void DeclareColumn(TEasyGrid& grid, std::string_view caption, std::int32_t fieldId, bool rebuild) {
  // Without a table the field is not named, but the column is still added.
  if (grid.Table != nullptr) SetFieldEntry(*grid.Table, fieldId, caption);
  AddColumn(grid, fieldId, "0.1|20", rebuild);
}

void AddColumn(TEasyGrid& grid, std::int32_t fieldId, std::string_view spec, bool rebuild) {
  // Removes the placeholder column once, before the first column added after the defaults.
  if (grid.PlaceholderPending) {
    DeleteColumnAt(grid.Columns, FindColumn(grid.Columns, kPlaceholderField));
    grid.PlaceholderPending = false;
  }
  // FindColumn gives a 1-based position, 0 when no column has the field; a new column is appended
  // and takes the last position.
  std::int32_t index = FindColumn(grid.Columns, fieldId);
  if (index == 0) {
    grid.Columns.emplace_back();
    index = grid.ColumnCount();
  }
  ColDataT& column = grid.Columns[static_cast<std::size_t>(index - 1)];
  column.FieldId = fieldId;
  // For a field marked hidden, Visible and InMenu keep the values they had.
  if (!MarkedHidden(grid, fieldId)) {
    column.Visible = true;
    column.InMenu = true;
  }
  // Adding again unfreezes the column and replaces its width spec.
  column.Frozen = false;
  column.WidthSpec = spec;
  if (rebuild) Rebuild(grid);
}

bool SetColumnVisible(TEasyGrid& grid, std::int32_t fieldId, bool visible, bool rebuild) {
  const std::int32_t index = FindColumn(grid.Columns, fieldId);
  if (index == 0) return false;
  // Hiding always applies; showing is skipped for a field marked hidden, yet the call still
  // returns true and rebuilds.
  if (!visible || !MarkedHidden(grid, fieldId)) {
    grid.Columns[static_cast<std::size_t>(index - 1)].Visible = visible;
  }
  if (rebuild) Rebuild(grid);
  return true;
}

bool HideColumn(TEasyGrid& grid, std::int32_t fieldId, bool rebuild) {
  return SetColumnVisible(grid, fieldId, false, rebuild);
}

bool ShowColumn(TEasyGrid& grid, std::int32_t fieldId, bool rebuild) {
  return SetColumnVisible(grid, fieldId, true, rebuild);
}

bool ToggleColumn(TEasyGrid& grid, std::int32_t fieldId, bool rebuild) {
  const std::int32_t index = FindColumn(grid.Columns, fieldId);
  if (index == 0) return false;
  // A visible field marked hidden gets hidden; once hidden, such a field stays hidden.
  return SetColumnVisible(grid, fieldId, !grid.Columns[static_cast<std::size_t>(index - 1)].Visible,
                          rebuild);
}

bool ShowAllColumns(TEasyGrid& grid, bool rebuild) {
  bool any = false;
  for (std::size_t i = 0; i < grid.Columns.size(); ++i) {
    if (grid.Columns[i].Visible) continue;
    any = true;
    // Each column is shown without a rebuild and one rebuild follows at the end; any is true even
    // when a field marked hidden stays hidden.
    ShowColumn(grid, grid.Columns[i].FieldId, false);
  }
  if (any && rebuild) Rebuild(grid);
  return any;
}

void MoveColumn(TEasyGrid& grid, std::int32_t from, std::int32_t to) {
  // Rebuilds only when MoveDisplayedColumn reports that the definitions moved.
  if (MoveDisplayedColumn(grid.Columns, from, to)) Rebuild(grid);
}

void DeleteColumn(TEasyGrid& grid, std::int32_t index) {
  // Only the menu is rebuilt; the grid itself is not refreshed here.
  if (DeleteColumnAt(grid.Columns, index)) RebuildMenu(grid);
}

}  // namespace plevorin
