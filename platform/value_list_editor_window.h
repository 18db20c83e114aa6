// A value list editor's window as the window system has it: what it shows, read back from the
// table itself, and mouse and keys sent to its cells and its cell editor as a person's would be.
// Programs that drive their own windows and the tests use it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value_list_editor.h"

namespace plevorin {

struct ValueListEditorView {
  std::array<std::string, 2> titles;  // the header's captions
  std::array<int, 2> colWidths{};     // pixel widths of the key and the value column
  int cellAreaWidth = 0;              // the width that the columns have in view
  std::string fontFamily;             // the installed family that draws the cells
  int fontPixelSize = 0;
  bool rowNumbersShown = false;                   // a header column of row numbers
  std::vector<std::array<std::string, 2>> cells;  // key and value, row by row
};

[[nodiscard]] ValueListEditorView ShownView(const TValueListEditor& editor);

// Cells are row 1..RowCount, column 0 (key) or 1 (value); a cell out of view is scrolled in
// first, one outside the table is ignored.
// A left click: the cell becomes the current one.
void SendCellClick(TValueListEditor& editor, int row, int col);
// A double click; true when it opened the cell's editor.
bool SendCellDoubleClick(TValueListEditor& editor, int row, int col);

// Whether a cell editor is open, and its text ("" when none is).
[[nodiscard]] bool CellEditorOpen(const TValueListEditor& editor);
[[nodiscard]] std::string CellEditorText(const TValueListEditor& editor);
// Types `text` into the open cell editor in place of all it holds, as an input method commits
// text; false when no editor is open.
bool SendCellEditorText(TValueListEditor& editor, std::string_view text);

enum class CellEditEnd { Commit, Cancel };
// Enter (commit) or Escape (cancel) in the open cell editor; false when none is open.
bool SendCellEditEnd(TValueListEditor& editor, CellEditEnd end);

}  // namespace plevorin
