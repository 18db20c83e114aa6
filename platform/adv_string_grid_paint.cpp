// Painting of the string grid: cells by rows from the top, each with its background, its lines
// to the right and below, and its text.
#include <algorithm>

#include "platform/adv_string_grid.h"
#include "platform/canvas.h"
#include "platform/qt/grid_scroll_bars.h"

namespace plevorin {
namespace {

// Lines between scrolling cells are light, those of the header darker.
constexpr TColor kLineColor = clSilver;
constexpr TColor kFixedLineColor = clGray;
// The mark that shows where a dragged column will land.
constexpr int kDropMarkWidth = 2;

void Fill(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.Brush().Color = color;
  canvas.FillRect(rect);
}

}  // namespace

void TAdvStringGrid::Paint(TCanvas& canvas) {
  const int width = ClientWidth();
  const int height = ClientHeight();
  Fill(canvas, TRect{0, 0, width, height}, Color());
  const auto paintRow = [&](int r, int y) {
    int x = 0;
    const auto paintColumn = [&](int c) {
      PaintCell(canvas, c, r, TRect{x, y, x + ColWidths(c), y + defaultRowHeight_});
      x += ColWidths(c) + gridLineWidth_;
    };
    for (int c = 0; c < fixedCols_ && x < width; ++c) paintColumn(c);
    for (int c = leftCol_; c < ColCount() && x < width; ++c) paintColumn(c);
  };
  int y = 0;
  for (int r = 0; r < fixedRows_ && y < height; ++r, y += RowPitch()) paintRow(r, y);
  for (int r = topRow_; r < RowCount() && y < height; ++r, y += RowPitch()) paintRow(r, y);
  if (drag_ == Drag::Moving && enhRowColMove_ && dropCol_ >= 0) {
    const TRect target = CellRect(dropCol_, 0);
    if (target.Width() > 0 || target.Left > 0) {
      const int x = dropCol_ <= dragCol_ ? target.Left : target.Right;
      Fill(canvas,
           TRect{x - kDropMarkWidth / 2, 0, x + kDropMarkWidth - kDropMarkWidth / 2, height},
           clHighlight);
    }
  }
}

void TAdvStringGrid::PaintCell(TCanvas& canvas, int col, int row, const TRect& rect) {
  const bool fixed = col < fixedCols_ || row < fixedRows_;
  // A block of cells shows highlighted; the current cell alone only gets the focus frame.
  const bool selected =
      !fixed && col >= selection_.Left && col <= selection_.Right && row >= selection_.Top &&
      row <= selection_.Bottom &&
      (selection_.Left != selection_.Right || selection_.Top != selection_.Bottom);
  TColor background = Color();
  if (fixed) {
    background = fixedColor_;
  } else if (selected) {
    background = clHighlight;
  } else if (bands_.Active) {
    background = (row - fixedRows_) % 2 == 0 ? bands_.PrimaryColor : bands_.SecondaryColor;
  }
  const bool vertLine =
      options_.Has(fixed ? TGridOption::goFixedVertLine : TGridOption::goVertLine);
  const bool horzLine =
      options_.Has(fixed ? TGridOption::goFixedHorzLine : TGridOption::goHorzLine);
  const int line = gridLineWidth_;
  // Without a line, its place takes the cell's background.
  Fill(canvas,
       TRect{rect.Left, rect.Top, rect.Right + (vertLine ? 0 : line),
             rect.Bottom + (horzLine ? 0 : line)},
       background);
  const TColor lineColor = fixed ? kFixedLineColor : kLineColor;
  if (vertLine && line > 0) {
    Fill(canvas, TRect{rect.Right, rect.Top, rect.Right + line, rect.Bottom + line}, lineColor);
  }
  if (horzLine && line > 0) {
    Fill(canvas, TRect{rect.Left, rect.Bottom, rect.Right + line, rect.Bottom + line}, lineColor);
  }
  if (!fixed && Focused() && col == col_ && row == row_) canvas.DrawFocusRect(rect);
  const std::string& text = Cells(col, row);
  if (text.empty()) return;
  TFont& font = canvas.Font();
  font = Font();
  if (fixed) font.SetStyle(font.Style() | TFontStyle::fsBold);
  if (selected) font.SetColor(clHighlightText);
  canvas.Brush().Style = TBrushStyle::bsClear;
  TRect area{rect.Left + kTextMargin, rect.Top, rect.Right - kTextMargin, rect.Bottom};
  canvas.DrawText(text, area, dtLeft | dtSingleLine | dtVCenter | dtNoPrefix);
}

void TAdvStringGrid::PaintBorder(TCanvas& canvas) {
  TCustomControl::PaintBorder(canvas);
  if (!HasVerticalBar(scrollBars_) || !HasHorizontalBar(scrollBars_)) return;
  // The square between the two scroll bars belongs to neither.
  const TRect border = TCustomControl::NonClientInsets();
  const int t = GridScrollBars::kThickness;
  const int right = Width() - border.Right;
  const int bottom = Height() - border.Bottom;
  Fill(canvas, TRect{right - t, bottom - t, right, bottom}, clBtnFace);
}

}  // namespace plevorin
