/*
 * Sends the grid's contents out as an HTML file or as printed pages. Both take cell texts, column
 * widths and row backgrounds from the grid, and RowColor reproduces the grid's fixed, plain and
 * banded backgrounds. ExportGridHtml fills an HtmlTableT with callbacks into the grid and writes
 * the resulting document through WriteFileAtomically. PrintGrid scales the columns to the page
 * width, splits the data rows into pages with PaginateRows, and draws each row with PrintRow,
 * repeating the header rows at the top of every page.
 */
#include "ui/easygrid/grid_output.h"

#include <algorithm>
#include <vector>

#include "lib/easygrid/html_table.h"
#include "lib/easygrid/print_layout.h"
#include "lib/support/atomic_file.h"
#include "platform/adv_string_grid.h"
#include "platform/html_export_dialog.h"
#include "platform/printer.h"

namespace plevorin {
namespace {

// The background a row has in the grid, as a plain colour.
TColor RowColor(const TAdvStringGrid& grid, int row) {
  // Header rows take the fixed colour whether or not bands are active.
  if (row < grid.FixedRows()) return ColorToRGB(grid.FixedColor());
  const TGridBands& bands = grid.Bands();
  if (!bands.Active) return ColorToRGB(grid.Color());
  // Bands alternate from the first data row: with one fixed row, row 1 gets PrimaryColor, row 2
  // SecondaryColor, and row 3 PrimaryColor again.
  return ColorToRGB((row - grid.FixedRows()) % 2 == 0 ? bands.PrimaryColor : bands.SecondaryColor);
}

std::vector<std::int32_t> ColumnWidths(const TAdvStringGrid& grid) {
  std::vector<std::int32_t> widths;
  for (int c = 0; c < grid.ColCount(); ++c) widths.push_back(grid.ColWidths(c));
  return widths;
}

constexpr int kCellMargin = 3;
constexpr TColor kPrintLineColor = clGray;

void PrintRow(const TAdvStringGrid& grid, TCanvas& canvas, int row, int y, int height,
              const std::vector<std::int32_t>& widths) {
  const bool header = row < grid.FixedRows();
  TFont font = grid.Font();
  // Header rows print in bold; the copy keeps the grid's own font unchanged.
  if (header) font.SetStyle(font.Style() | TFontStyle::fsBold);
  int x = 0;
  for (int c = 0; c < grid.ColCount(); ++c) {
    const int w = widths[static_cast<std::size_t>(c)];
    const TRect cell{x, y, x + w, y + height};
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.Brush().Color = RowColor(grid, row);
    canvas.FillRect(cell);
    canvas.Brush().Color = kPrintLineColor;
    // The frame is one pixel wider and taller than the cell, so the frames of neighbouring cells
    // overlap by a pixel.
    canvas.FrameRect(TRect{cell.Left, cell.Top, cell.Right + 1, cell.Bottom + 1});
    const std::string& text = grid.Cells(c, row);
    // Text is drawn only when the cell is wider than both margins together; a 6-pixel column stays
    // blank.
    if (!text.empty() && w > 2 * kCellMargin) {
      canvas.Font() = font;
      // A clear brush lets the text sit on the row background already filled.
      canvas.Brush().Style = TBrushStyle::bsClear;
      TRect area{cell.Left + kCellMargin, cell.Top, cell.Right - kCellMargin, cell.Bottom};
      canvas.DrawText(text, area, dtLeft | dtSingleLine | dtVCenter | dtNoPrefix);
    }
    x += w;
  }
}

}  // namespace

bool ExportGridHtml(const TAdvStringGrid& grid, const THtmlExportSettings& settings,
                    std::string& error) {
  HtmlTableT table;
  table.title = settings.Title;
  table.columns = grid.ColCount();
  table.rows = grid.RowCount();
  table.headerRows = grid.FixedRows();
  table.includeHeader = settings.HeaderRow;
  table.columnWidths = ColumnWidths(grid);
  // The callbacks read the grid while the document is built, so the grid must outlive
  // HtmlTableDocument.
  table.cell = [&grid](std::int32_t c, std::int32_t r) -> std::string_view {
    return grid.Cells(c, r);
  };
  table.rowColor = [&grid](std::int32_t r) { return RowColor(grid, r); };
  return WriteFileAtomically(settings.FileName, HtmlTableDocument(table), error);
}

bool PrintGrid(const TAdvStringGrid& grid, TPrinter& printer, std::string& error) {
  if (!printer.BeginDoc(error)) return false;
  TCanvas& canvas = printer.Canvas();
  TFont font = grid.Font();
  font.SetStyle(font.Style() | TFontStyle::fsBold);
  canvas.Font() = font;
  // A row as high as the header's bold text with a margin above and below.
  const int rowHeight = canvas.TextHeight("Ag") + 2 * kCellMargin;
  const int headerRows = grid.FixedRows();
  // The grid's widths are scaled in proportion to the page width less one pixel, never below 1.
  const std::vector<std::int32_t> widths =
      ScaleWidths(ColumnWidths(grid), std::max(1, printer.PageWidth() - 1));
  // Only data rows are paginated; each page reserves headerRows * rowHeight at its top for the
  // repeated header.
  const auto pages = PaginateRows(grid.RowCount() - headerRows, rowHeight, headerRows * rowHeight,
                                  printer.PageHeight() - 1);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // A new page is started before every page except the first.
    if (p > 0) printer.NewPage();
    int y = 0;
    for (int r = 0; r < headerRows; ++r, y += rowHeight) {
      PrintRow(grid, canvas, r, y, rowHeight, widths);
    }
    // pages[p] holds data-row numbers counted from 0, so adding headerRows gives the grid row.
    for (int r = pages[p].first; r <= pages[p].last; ++r, y += rowHeight) {
      PrintRow(grid, canvas, headerRows + r, y, rowHeight, widths);
    }
  }
  return printer.EndDoc(error);
}

}  // namespace plevorin
