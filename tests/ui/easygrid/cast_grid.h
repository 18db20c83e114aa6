// The "Data Explorer" as the main window sets it up, for the binder's tests: a form with the
// grid (room for the header and twenty rows) and the sort edit, the main record table, and
// the binder bound with the five cast columns and the edit showing "orig#".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/superar/array_of_files.h"
#include "platform/adv_string_grid.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "ui/easygrid/easy_grid.h"

namespace plevorin {

// Counts the sorts (each opens the gauge once) and notes what the sort edit showed then.
class SortWatch : public ProgressGauge {
 public:
  explicit SortWatch(const TEdit& edit) : edit_(edit) {}
  void GaugeInit(std::int64_t /*firstDelayMs*/) override {
    ++sorts;
    editTexts.push_back(edit_.Text());
  }
  int sorts = 0;
  std::vector<std::string> editTexts;

 private:
  const TEdit& edit_;
};

class CastGrid {
 public:
  static constexpr int kVisibleRows = 20;

  CastGrid();
  CastGrid(const CastGrid&) = delete;
  CastGrid& operator=(const CastGrid&) = delete;

  // Replaces the records by n cast records, as an import does, and refreshes the grid.
  void Import(int n);
  // Record rows (1-based) whose cells hold any text.
  [[nodiscard]] std::vector<int> FilledRows() const;
  // The header cells from left to right.
  [[nodiscard]] std::vector<std::string> Header() const;
  // A click on a cell as the person makes it, with modifier keys held.
  void ClickCell(int row, int col, TShiftState held = {});

  ArrayOfFiles table;
  TEasyGrid binder;
  Owned<TForm> form = MakeUnowned<TForm>();
  TAdvStringGrid& grid = Make<TAdvStringGrid>(*form);
  TEdit& edit = Make<TEdit>(*form);
  SortWatch* watch = nullptr;
};

// "first..last" as a list of rows.
[[nodiscard]] std::vector<int> Rows(int first, int last);

}  // namespace plevorin
