// The entries of the grid's context menu, computed from the column definitions and the grid's
// look: fixed commands first, then one check entry per listed column. The window side turns
// them into menu items and remembers their positions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lib/easygrid/col_data.h"

namespace plevorin {

enum class GridCommand : std::uint8_t {
  Separator,
  SaveHtml,
  PrintGrid,
  Font,
  ProportionalFont,
  ResetFont,
  Bands,
  VertLines,
  HorzLines,
  ShowAllColumns,
  ToggleColumn,
};

struct GridMenuEntryT {
  std::string caption;  // "-" for a separator
  GridCommand command = GridCommand::Separator;
  bool checked = false;
  std::int32_t column = 0;  // ToggleColumn: 1-based position of its definition
};

// What the check marks of the look entries show.
struct GridLookStateT {
  bool bands = false;
  bool vertLines = false;
  bool horzLines = false;
};

// Longest caption of a column entry; longer ones are shortened with the mark "..".
inline constexpr std::int32_t kColumnCaptionLength = 40;

// The menu in order. A column entry exists for every definition with InMenu, shown or not,
// checked while visible; its caption is `menuCaption(fieldId)` cut to kColumnCaptionLength as
// ShortenPath cuts it.
[[nodiscard]] std::vector<GridMenuEntryT> GridMenuEntries(
    const ColumnList& columns, const std::function<std::string(std::int32_t)>& menuCaption,
    GridLookStateT look);

}  // namespace plevorin
