/*
 * Each program-wide object is a function-local static, made at its first call and kept until the
 * program ends.
 */
#include "ui/startup/program_objects.h"

#include "lib/superar/array_of_files.h"
#include "lib/text/replace.h"
#include "ui/easygrid/easy_grid.h"
#include "ui/easypanel/easy_panel.h"
#include "ui/gauge/window_gauge_host.h"

namespace plevorin {

ArrayOfFiles& MainTable() {
  static ArrayOfFiles table;
  // Runs once, at the first call only, and attaches the window gauge to the main table.
  static const bool withGauge = [] {
    table.gauge = MakeWindowGauge();
    return true;
  }();
  (void)withGauge;
  return table;
}

ArrayOfFiles& ArgumentTable() {
  static ArrayOfFiles table;
  return table;
}

TEasyGrid& ProgramGrid() {
  static TEasyGrid grid;
  return grid;
}

TeasyPanel& ProgramPanels() {
  static TeasyPanel panels;
  return panels;
}

ReplaceT& ProgramReplace() {
  static ReplaceT replace;
  return replace;
}

}  // namespace plevorin
