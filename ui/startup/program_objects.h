// The library's program-wide objects that the main window wires at start-up: the main record
// table, the argument table, the grid binder, the panel layout manager and the shared
// replacement record (the path-edit registry and the progress controller have their own homes:
// PathInputs(), ProgramGauge()). Each is made at its first use and lives until the program
// ends, after every form is gone.
#pragma once

namespace plevorin {

struct ArrayOfFiles;
struct ReplaceT;
struct TEasyGrid;
struct TeasyPanel;

// Sorts long enough to be noticed show the progress window.
[[nodiscard]] ArrayOfFiles& MainTable();
// Filled from the command line at start-up; nothing else reads it.
[[nodiscard]] ArrayOfFiles& ArgumentTable();
[[nodiscard]] TEasyGrid& ProgramGrid();
[[nodiscard]] TeasyPanel& ProgramPanels();
[[nodiscard]] ReplaceT& ProgramReplace();

}  // namespace plevorin
