// The settings and event types of the string grid: options, row bands, keyboard navigation,
// mouse actions, scroll hints, cell ranges and the cell events.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/colors.h"

namespace plevorin {

class TObject;

enum class TGridOption : std::uint16_t {
  goFixedVertLine = 1,
  goFixedHorzLine = 2,
  goVertLine = 4,
  goHorzLine = 8,
  goRangeSelect = 16,
  goColSizing = 32,
  goColMoving = 64,
};

class TGridOptions {
 public:
  constexpr TGridOptions() = default;
  constexpr TGridOptions(TGridOption option)
      : bits_(static_cast<std::uint16_t>(option)) {}  // NOLINT

  [[nodiscard]] constexpr bool Has(TGridOption option) const {
    return (bits_ & static_cast<std::uint16_t>(option)) != 0;
  }
  constexpr TGridOptions& Include(TGridOption option) {
    bits_ = static_cast<std::uint16_t>(bits_ | static_cast<std::uint16_t>(option));
    return *this;
  }
  constexpr TGridOptions& Exclude(TGridOption option) {
    bits_ = static_cast<std::uint16_t>(bits_ & ~static_cast<std::uint16_t>(option));
    return *this;
  }
  friend constexpr TGridOptions operator|(TGridOptions a, TGridOptions b) {
    TGridOptions r;
    r.bits_ = static_cast<std::uint16_t>(a.bits_ | b.bits_);
    return r;
  }
  friend constexpr bool operator==(TGridOptions, TGridOptions) = default;

 private:
  std::uint16_t bits_ = 0;
};

// Alternating background colours of the scrolling rows: the first row below the fixed rows
// takes the primary colour, the next the secondary one, and so on.
struct TGridBands {
  bool Active = false;
  TColor PrimaryColor = clInfoBk;
  TColor SecondaryColor = clWindow;
  friend bool operator==(const TGridBands&, const TGridBands&) = default;
};

// What Home and End move to (Ctrl+Home and Ctrl+End always go to the first and last row).
enum class THomeEndAction { heFirstLastColumn, heFirstLastRow };

struct TGridNavigation {
  THomeEndAction HomeEndKey = THomeEndAction::heFirstLastColumn;
};

struct TGridMouseActions {
  // Fixed columns can be sized by dragging their header border (with goColSizing).
  bool SizeFixedCol = false;
};

// Which scroll bars show the row or column they would scroll to while their thumb is dragged.
// The look of the grid's scroll bars; the window system draws them in its own look whatever is set.
enum class TScrollType { ssNormal, ssFlat, ssEncarta };

enum class TScrollHintType { shNone, shVertical, shHorizontal, shBoth };

// A block of cells, columns Left..Right and rows Top..Bottom, all included.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

// A click on a cell, header rows included: its row and column.
using TClickCellEvent = std::function<void(TObject* sender, int row, int col)>;
// A column moved by the user, with the display positions it left and took.
using TMovedEvent = std::function<void(TObject* sender, int fromIndex, int toIndex)>;

}  // namespace plevorin
