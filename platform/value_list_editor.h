// A key/value list of the window system: a title row with the two column captions above data
// rows of a fixed key and an editable value. The person edits values only; keys are shown, never
// edited. OnChange fires after every change of a value or of the rows, typed or made from code.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "platform/win_control.h"

namespace plevorin {

class TValueListEditor : public TWinControl {
 public:
  explicit TValueListEditor(TComponent* owner);

  // Captions of the key column (0) and the value column (1); "" outside.
  [[nodiscard]] std::string_view TitleCaption(int col) const;
  void SetTitleCaptions(std::string_view keyTitle, std::string_view valueTitle);

  // Pixel width of column 0 (keys) or 1 (values) as set from code; setting another column does
  // nothing. The value column is at least as wide as set and fills what the key column leaves
  // of the view; the person may drag the key column's border, which changes the view only.
  [[nodiscard]] int ColWidth(int col) const;
  void SetColWidth(int col, int width);

  // Data rows, numbered 1..RowCount (the title row is not counted).
  [[nodiscard]] int RowCount() const { return static_cast<int>(rows_.size()); }
  // Key and value of row 1..RowCount, "" outside; the views live until that row changes or is
  // removed (appending rows leaves them valid).
  [[nodiscard]] std::string_view Key(int row) const;
  [[nodiscard]] std::string_view Value(int row) const;

  // Adds a row after the last one.
  void AppendRow(std::string_view key, std::string_view value);
  // Changes a value from code; rows outside 1..RowCount are ignored. OnChange fires when the
  // value really changed.
  void SetValue(int row, std::string_view value);
  // Removes every data row (OnChange fires once when there were any).
  void ClearRows();

  // The value of row `row` as the person typed it in the window (the cell editor's commit
  // calls this); stored verbatim and reported by OnChange when it differs from the stored one.
  // Rows outside 1..RowCount are ignored.
  void ValueFromWindow(int row, std::string_view text);

  TNotifyEvent OnChange;

 private:
  struct Row {
    std::string key;
    std::string value;
  };

  [[nodiscard]] bool HasRow(int row) const { return row >= 1 && row <= RowCount(); }
  void Change();

  std::array<std::string, 2> titles_;
  std::array<int, 2> colWidths_{150, 150};
  // A deque keeps the strings of existing rows in place while rows are appended.
  std::deque<Row> rows_;
};

}  // namespace plevorin
