/*
 * Builds the grid's popup menu and runs its commands. RebuildMenu asks GridMenuEntries for the
 * entries, adds one item per entry with a shared click handler, and records each command's item
 * position in index fields of TEasyGrid and in each column's MenuIndex. A click finds the clicked
 * item's position among its siblings, and GridMenuCommand compares that position with the recorded
 * indices to pick the command. Export and print first load every row so the output covers the
 * whole table. Dialogs come from grid.Dialogs when it is set, otherwise from the window system.
 */
#include "ui/easygrid/grid_menu.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "lib/easygrid/grid_menu_model.h"
#include "lib/superar/catalogue.h"
#include "platform/adv_string_grid.h"
#include "platform/application.h"
#include "platform/font_dialog.h"
#include "platform/popup_menu.h"
#include "platform/printer.h"
#include "ui/easygrid/easy_grid.h"
#include "ui/easygrid/grid_dialogs.h"
#include "ui/easygrid/grid_output.h"

namespace plevorin {
namespace {

constexpr std::string_view kFixedPitchFont = "Courier New";
constexpr std::string_view kProportionalFont = "Tahoma";

// A replacement set in grid.Dialogs takes precedence; with none, the shared window-system dialogs
// answer.
GridDialogs& Dialogs(const TEasyGrid& grid) {
  return grid.Dialogs != nullptr ? *grid.Dialogs : WindowGridDialogs();
}

// Errors of a command go to the error box; the command ran from a menu click.
void ShowError(const std::string& message) {
  Application().ShowException(std::runtime_error(message));
}

// Returns -1 when the item has no parent or is not among its parent's items; GridMenuCommand
// ignores negative positions.
int PositionOf(const TMenuItem& item) {
  const TMenuItem* parent = item.Parent();
  if (parent == nullptr) return -1;
  for (int i = 0; i < parent->Count(); ++i) {
    if (parent->Items(i) == &item) return i;
  }
  return -1;
}

void SaveGridAsHtml(TEasyGrid& grid) {
  LoadAllRows(grid);
  // The dialog edits a copy, and only a confirmed answer is stored back into grid.HtmlExport, so
  // cancelling leaves the saved settings unchanged.
  THtmlExportSettings settings = grid.HtmlExport;
  if (!Dialogs(grid).AskHtmlExport(settings)) return;
  grid.HtmlExport = settings;
  // An empty title falls back to the file name's stem, so "out/report.html" gives "report"; this
  // fallback reaches the export only, because grid.HtmlExport was already stored.
  if (settings.Title.empty()) {
    settings.Title = std::filesystem::path(settings.FileName).stem().string();
  }
  std::string error;
  if (!ExportGridHtml(*grid.Grid, settings, error)) ShowError(error);
}

void PrintTheGrid(TEasyGrid& grid) {
  // Every row is loaded first so the printout holds the whole table and not only the rows around
  // the view.
  LoadAllRows(grid);
  TPrinter printer;
  printer.SetTitle("Data Explorer");
  if (!Dialogs(grid).AskPrint(printer)) return;
  std::string error;
  if (!PrintGrid(*grid.Grid, printer, error)) ShowError(error);
}

void ChooseFont(TEasyGrid& grid) {
  // Owned by the grid, so that it goes with the grid whatever happens here.
  auto& dialog = Make<TFontDialog>(*grid.Grid);
  grid.FontDialog = &dialog;
  // The guard's destructor frees the dialog and clears grid.FontDialog on every way out of this
  // function, including an exception thrown from AskFont.
  const struct Free {
    TEasyGrid& grid;
    ~Free() {
      FreeComponent(grid.FontDialog);
      grid.FontDialog = nullptr;
    }
  } free{grid};
  // The grid's font changes only when the person confirms the dialog.
  if (Dialogs(grid).AskFont(dialog)) grid.Grid->Font() = dialog.Font();
}

// Flips one option and sets the check mark from the result, so the mark matches the grid whatever
// state it was in before.
void ToggleOption(TAdvStringGrid& g, TGridOption option, TMenuItem& item) {
  TGridOptions options = g.Options();
  if (options.Has(option)) {
    options.Exclude(option);
  } else {
    options.Include(option);
  }
  g.SetOptions(options);
  item.SetChecked(options.Has(option));
}

// The command of the entry at `position`, the clicked `item`.
void GridMenuCommand(TEasyGrid& grid, int position, TMenuItem& item) {
  // Does nothing without a grid or for an item whose position was not found (-1).
  if (grid.Grid == nullptr || position < 0) return;
  TAdvStringGrid& g = *grid.Grid;
  if (position == grid.SaveHtmlIndex) {
    SaveGridAsHtml(grid);
  } else if (position == grid.PrintIndex) {
    PrintTheGrid(grid);
  } else if (position == grid.FontIndex) {
    ChooseFont(grid);
  } else if (position == grid.ProportionalFontIndex) {
    // Alternates between the two faces: any font other than the fixed-pitch one becomes
    // fixed-pitch, and the fixed-pitch one becomes the proportional one.
    g.Font().SetName(g.Font().Name() != kFixedPitchFont ? kFixedPitchFont : kProportionalFont);
  } else if (position == grid.ResetFontIndex) {
    g.Font() = grid.DefaultFont;
  } else if (position == grid.BandsIndex) {
    TGridBands bands = g.Bands();
    bands.Active = !bands.Active;
    g.SetBands(bands);
    item.SetChecked(bands.Active);
  } else if (position == grid.VertLinesIndex) {
    ToggleOption(g, TGridOption::goVertLine, item);
  } else if (position == grid.HorzLinesIndex) {
    ToggleOption(g, TGridOption::goHorzLine, item);
  } else if (position == grid.ShowAllIndex) {
    ShowAllColumns(grid, true);
  } else {
    // Positions that match no command are looked up among the columns listed in the menu; the
    // first match is toggled and the search stops.
    for (const ColDataT& c : grid.Columns) {
      if (c.InMenu && c.MenuIndex == position) {
        ToggleColumn(grid, c.FieldId, true);
        return;
      }
    }
  }
}

}  // namespace

void RebuildMenu(TEasyGrid& grid) {
  if (grid.Grid == nullptr) return;
  TAdvStringGrid& g = *grid.Grid;
  // The old menu is detached before the new one is made; it stays owned by the grid and is not
  // freed here.
  g.SetPopupMenu(nullptr);
  auto& menu = Make<TPopupMenu>(g);
  g.SetPopupMenu(&menu);
  // Captions come from part 2 of the field's catalogue entry; without a table every caption is
  // empty.
  const auto caption = [&grid](std::int32_t fieldId) {
    return grid.Table != nullptr ? GetFieldPart(*grid.Table, fieldId, 2, true) : std::string();
  };
  // The current bands and line options, so the check marks on the new entries start out matching
  // the grid.
  const GridLookStateT look{g.Bands().Active, g.Options().Has(TGridOption::goVertLine),
                            g.Options().Has(TGridOption::goHorzLine)};
  // One handler serves every item and dispatches by the item's position at the time of the click.
  const auto onClick = [&grid](TObject* sender) {
    if (auto* item = dynamic_cast<TMenuItem*>(sender); item != nullptr) {
      GridMenuCommand(grid, PositionOf(*item), *item);
    }
  };
  for (const GridMenuEntryT& entry : GridMenuEntries(grid.Columns, caption, look)) {
    TMenuItem& item = menu.Items().AddItem(entry.caption, {}, onClick);
    item.SetChecked(entry.checked);
    // The item just added is the last one, so its position is Count() - 1; for example, the fourth
    // entry gets 3.
    const std::int32_t position = menu.Items().Count() - 1;
    switch (entry.command) {
      case GridCommand::SaveHtml:
        grid.SaveHtmlIndex = position;
        break;
      case GridCommand::PrintGrid:
        grid.PrintIndex = position;
        break;
      case GridCommand::Font:
        grid.FontIndex = position;
        break;
      case GridCommand::ProportionalFont:
        grid.ProportionalFontIndex = position;
        break;
      case GridCommand::ResetFont:
        grid.ResetFontIndex = position;
        break;
      case GridCommand::Bands:
        grid.BandsIndex = position;
        break;
      case GridCommand::VertLines:
        grid.VertLinesIndex = position;
        break;
      case GridCommand::HorzLines:
        grid.HorzLinesIndex = position;
        break;
      case GridCommand::ShowAllColumns:
        grid.ShowAllIndex = position;
        break;
      case GridCommand::ToggleColumn:
        // entry.column is 1-based: column 1 stores its position in Columns[0].
        grid.Columns[static_cast<std::size_t>(entry.column - 1)].MenuIndex = position;
        break;
      case GridCommand::Separator:
        break;
    }
  }
}

}  // namespace plevorin
