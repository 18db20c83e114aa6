// TEasyGrid, the grid binder: shows a record table in the "Data Explorer" grid, one row per
// record and one column per declared field, fills only the rows around the visible ones, keeps
// the column widths in proportion and the sort order in step with an edit field and with
// shift-clicks on column headers. A plain record; its operations take it first.
#pragma once

#include <cstdint>
#include <string_view>

#include "lib/easygrid/col_data.h"
#include "platform/font.h"
#include "platform/html_export_dialog.h"

namespace plevorin {

struct ArrayOfFiles;
class GridDialogs;
class TAdvStringGrid;
class TEdit;
class TFontDialog;

struct TEasyGrid {
  TAdvStringGrid* Grid = nullptr;     // not owned
  TFontDialog* FontDialog = nullptr;  // while the "Font.." dialog is open
  // Positions of the fixed entries in the context menu.
  std::int32_t SaveHtmlIndex = 0;
  std::int32_t PrintIndex = 0;
  std::int32_t BandsIndex = 0;
  std::int32_t VertLinesIndex = 0;
  std::int32_t HorzLinesIndex = 0;
  std::int32_t ResetFontIndex = 0;
  std::int32_t ProportionalFontIndex = 0;
  std::int32_t ShowAllIndex = 0;
  std::int32_t FontIndex = 0;
  std::int32_t LoadedFrom = 0;  // record rows filled by the last load
  std::int32_t LoadedTo = 0;
  std::int32_t RowMargin = 0;  // rows filled below the visible ones
  bool PlaceholderPending = false;
  ColumnList Columns;
  TFont DefaultFont;              // the grid's font when it was bound
  TEdit* SortEdit = nullptr;      // not owned
  ArrayOfFiles* Table = nullptr;  // not owned

  // The dialogs of the menu commands; null: the window system's.
  GridDialogs* Dialogs = nullptr;
  // What the last HTML export was asked to do, offered again the next time.
  THtmlExportSettings HtmlExport;
  // Set while the binder itself moves the grid's view or writes the sort edit, so that the
  // grid's and the edit's events it caused do not come back into it.
  bool Loading = false;
  bool WritingSortEdit = false;

  [[nodiscard]] std::int32_t ColumnCount() const {
    return static_cast<std::int32_t>(Columns.size());
  }
};

// Binds the grid and the table (either may change later by binding again), takes the grid's
// font as the default font and resets the view; with `install`, gives the grid its look, hooks
// its events and installs the default columns; with `refreshNow`, fills it.
void BindGrid(TEasyGrid& grid, TAdvStringGrid& control, ArrayOfFiles* table, bool install,
              bool refreshNow);
// Names the field (its caption and first alias) and gives it a column of spec "0.1|20".
void DeclareColumn(TEasyGrid& grid, std::string_view caption, std::int32_t fieldId, bool rebuild);
// A column for the field: a declared field keeps its place; shown and listed in the menu unless
// the field is marked hidden.
void AddColumn(TEasyGrid& grid, std::int32_t fieldId, std::string_view spec, bool rebuild);
// Sorts by the edit's text now and on every change of it.
void BindSortEdit(TEasyGrid& grid, TEdit& edit);
// The table's sort order := the sort edit's text, sort, refresh.
void ApplySortEdit(TEasyGrid& grid);

// Fills the rows around the visible ones (RowMargin more below them), empties the rows the last
// load filled that are now outside, then shows the sort order in the edit without sorting.
void RefreshGrid(TEasyGrid& grid);
// Fills every record row (before an export or a print), then shows the sort order.
void LoadAllRows(TEasyGrid& grid);
// Fills record rows from..to and the header; see RefreshGrid.
void LoadRows(TEasyGrid& grid, std::int32_t from, std::int32_t to);
// Columns, row count and widths of the grid from the definitions; the number of visible
// columns. With none, the grid shows the one cell "No Data" or "No Data displayable".
std::int32_t SetupColumns(TEasyGrid& grid, std::int32_t topHint);

// False when no column shows the field. A field marked hidden cannot be shown.
bool SetColumnVisible(TEasyGrid& grid, std::int32_t fieldId, bool visible, bool rebuild);
bool HideColumn(TEasyGrid& grid, std::int32_t fieldId, bool rebuild);
bool ShowColumn(TEasyGrid& grid, std::int32_t fieldId, bool rebuild);
bool ToggleColumn(TEasyGrid& grid, std::int32_t fieldId, bool rebuild);
// Shows every hidden column; whether there was any.
bool ShowAllColumns(TEasyGrid& grid, bool rebuild);
// The grid moved the column shown at display position `from` to `to`: the definitions follow.
void MoveColumn(TEasyGrid& grid, std::int32_t from, std::int32_t to);
// Removes definition `index` (1-based); nothing outside 1..ColumnCount.
void DeleteColumn(TEasyGrid& grid, std::int32_t index);

// A click on a grid cell: Alt hides its column; Shift on a header sorts by the column, Ctrl+Shift
// adds it as a further key; a second click reverses the direction.
void GridCellClick(TEasyGrid& grid, std::int32_t row, std::int32_t col);

}  // namespace plevorin
