// The person's input to the string grid: clicks on cells and headers, range selection, column
// sizing and moving by dragging, the mouse wheel, the navigation keys and the cell hints.
#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

#include "platform/adv_string_grid.h"
#include "platform/keyboard.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

// How close to a header border a press starts sizing, and how far a press must travel before
// it becomes a column move.
constexpr int kSizingZone = 3;
// For example, a press at x = 100 stays a pending move until the pointer reaches 96 or 104.
constexpr int kMoveThreshold = 4;
// Rows per wheel notch (120 units).
constexpr int kWheelRows = 3;
// For example, a wheel delta of +120 scrolls three rows up, and two turns of +60 add up to the
// same.
constexpr int kWheelNotch = 120;

}  // namespace

// Checks row 0's rectangle for each column and compares only x with its right edge, so every
// header row counts. Columns out of view have an empty rectangle and are skipped. Fixed columns
// are sized only when SizeFixedCol is set. The lowest column index within 3 pixels wins, so where
// two borders are close the left column is taken.
int TAdvStringGrid::SizingColumnAt(int x, int y) const {
  if (!options_.Has(TGridOption::goColSizing) || y < 0 || y >= FixedHeight()) return -1;
  for (int c = 0; c < ColCount(); ++c) {
    const TRect r = CellRect(c, 0);
    if (r == TRect{}) continue;
    if (c < fixedCols_ && !mouseActions_.SizeFixedCol) continue;
    if (std::abs(x - r.Right) <= kSizingZone) return c;
  }
  return -1;
}

// x is clamped into the client width and probed on row 0. When no cell is hit, an x left of the
// client gives LeftCol and any other x gives the last column. A hit on a fixed column is raised to
// the first scrolling column.
int TAdvStringGrid::DropColumnAt(int x) const {
  int col = 0;
  int row = 0;
  if (!MouseToCell(std::clamp(x, 0, ClientWidth() - 1), 0, col, row)) {
    return x < 0 ? leftCol_ : ColCount() - 1;
  }
  return std::max(col, fixedCols_);
}

// Only the left button acts. A border's sizing zone is tested before any cell, so it wins over the
// header cell under it. A press on a scrolling header column only arms a move. A press on a fixed
// column of a body row just records the press for a click. A press in the body moves the current
// cell, extending the selection with Shift, and starts range selection.
void TAdvStringGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  if (CanFocus() && !Focused()) SetFocus();
  pressCol_ = -1;
  pressRow_ = -1;
  if (const int c = SizingColumnAt(x, y); c >= 0) {
    drag_ = Drag::Sizing;
    dragCol_ = c;
    return;
  }
  int col = 0;
  int row = 0;
  if (!MouseToCell(x, y, col, row)) return;
  pressCol_ = col;
  pressRow_ = row;
  if (row < fixedRows_) {
    if (options_.Has(TGridOption::goColMoving) && col >= fixedCols_) {
      drag_ = Drag::MovePending;
      dragCol_ = col;
      dragStartX_ = x;
    }
    return;
  }
  if (col < fixedCols_) return;
  MoveCurrent(col, row, shift.Has(TShiftFlag::ssShift));
  drag_ = Drag::Selecting;
}

// Sizing sets the width from the column's left edge to the pointer: a left edge at 130 and x = 200
// give a width of 70. A pending move becomes Moving past the threshold and falls through to place
// the drop column. Range selection keeps the current cell out of the fixed rows and columns. With
// no drag, the cursor and the cell hint follow the pointer.
void TAdvStringGrid::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  switch (drag_) {
    case Drag::Sizing:
      SetColWidths(dragCol_, x - CellRect(dragCol_, 0).Left);
      return;
    case Drag::MovePending:
      if (std::abs(x - dragStartX_) < kMoveThreshold) return;
      drag_ = Drag::Moving;
      [[fallthrough]];
    case Drag::Moving:
      dropCol_ = DropColumnAt(x);
      Invalidate();
      return;
    case Drag::Selecting: {
      int col = 0;
      int row = 0;
      if (options_.Has(TGridOption::goRangeSelect) && MouseToCell(x, y, col, row)) {
        MoveCurrent(std::max(col, fixedCols_), std::max(row, fixedRows_), true);
      }
      return;
    }
    case Drag::None:
      break;
  }
  SetCursor(SizingColumnAt(x, y) >= 0 ? TCursor::crSizeWE : TCursor::crDefault);
  UpdateCellHint(x, y);
}

// drag_ is cleared first, so the repaint and MoveColumn run with no drag in progress. A click
// fires only when the release lands on the press's cell, and never after sizing. ClickCell takes
// the row before the column.
void TAdvStringGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const Drag drag = drag_;
  drag_ = Drag::None;
  if (button == TMouseButton::mbLeft) {
    if (drag == Drag::Moving) {
      Invalidate();
      dropCol_ = DropColumnAt(x);
      if (dropCol_ != dragCol_) MoveColumn(dragCol_, dropCol_);
    } else if (drag != Drag::Sizing) {
      int col = 0;
      int row = 0;
      if (MouseToCell(x, y, col, row) && col == pressCol_ && row == pressRow_) {
        ClickCell(row, col);
      }
    }
  }
  dropCol_ = -1;
  TCustomControl::MouseUp(button, shift, x, y);
}

// Part notches add up in wheelRest_. The division truncates toward zero, so the rest keeps its
// sign: +200 gives one notch, three rows up, and keeps 80. The wheel is always reported as
// handled.
bool TAdvStringGrid::MouseWheel(TShiftState /*shift*/, int wheelDelta, int /*x*/, int /*y*/) {
  wheelRest_ += wheelDelta;
  const int notches = wheelRest_ / kWheelNotch;
  wheelRest_ -= notches * kWheelNotch;
  if (notches != 0) SetTopRow(topRow_ - notches * kWheelRows);
  return true;
}

// The page keys shift both view and current cell by the rows in view, at least 1. Home and End go
// to the first or last row with Ctrl or row navigation, else to the first scrolling or last
// column. Handled keys are set to 0; other keys return unchanged.
void TAdvStringGrid::KeyDown(std::uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  const bool extend = shift.Has(TShiftFlag::ssShift);
  const int page = std::max(1, VisibleRowCount());
  const bool toRow =
      shift.Has(TShiftFlag::ssCtrl) || navigation_.HomeEndKey == THomeEndAction::heFirstLastRow;
  switch (key) {
    case VK_UP:
      MoveCurrent(col_, row_ - 1, extend);
      break;
    case VK_DOWN:
      MoveCurrent(col_, row_ + 1, extend);
      break;
    case VK_LEFT:
      MoveCurrent(col_ - 1, row_, extend);
      break;
    case VK_RIGHT:
      MoveCurrent(col_ + 1, row_, extend);
      break;
    case VK_PRIOR:
      SetTopRow(topRow_ - page);
      MoveCurrent(col_, row_ - page, extend);
      break;
    case VK_NEXT:
      SetTopRow(topRow_ + page);
      MoveCurrent(col_, row_ + page, extend);
      break;
    case VK_HOME:
      if (toRow) {
        MoveCurrent(col_, fixedRows_, extend);
      } else {
        MoveCurrent(fixedCols_, row_, extend);
      }
      break;
    case VK_END:
      if (toRow) {
        MoveCurrent(col_, RowCount() - 1, extend);
      } else {
        MoveCurrent(ColCount() - 1, row_, extend);
      }
      break;
    default:
      return;
  }
  key = 0;
}

// Header text is measured in bold, as it is painted. With HintShowLargeText the text becomes the
// hint only when it is wider than the column less both margins. Outside cells the hint is empty,
// and SetHint runs only on a change.
void TAdvStringGrid::UpdateCellHint(int x, int y) {
  if (!ShowHint() || !hintShowCells_) return;
  std::string hint;
  int col = 0;
  int row = 0;
  if (MouseToCell(x, y, col, row)) {
    const std::string& text = Cells(col, row);
    TFont font = Font();
    if (col < fixedCols_ || row < fixedRows_) font.SetStyle(font.Style() | TFontStyle::fsBold);
    const bool fits = QFontMetrics(ToQFont(font)).horizontalAdvance(ToQt(text)) <=
                      ColWidths(col) - 2 * kTextMargin;
    if (!hintShowLargeText_ || !fits) hint = text;
  }
  if (hint != Hint()) SetHint(hint);
}

}  // namespace plevorin
