// One column of the grid binder: which record-table field it shows, how wide it is, whether it
// is shown and whether the grid's context menu lists it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plevorin {

struct ColDataT {
  std::int32_t FieldId = 0;  // record-table field id 0..105
  std::string WidthSpec;     // a size spec, "0.1|20": weight, minimum, maximum in pixels
  bool Visible = false;
  bool Frozen = false;  // never set: the grid has no fixed columns
  bool InMenu = false;
  std::int32_t MenuIndex = 0;  // position of the column's entry in the context menu
};

// The definitions in display order: definition k (1-based, as the binder counts them) at index
// k - 1. Display position p (0-based) is the (p + 1)-th visible definition.
using ColumnList = std::vector<ColDataT>;

}  // namespace plevorin
