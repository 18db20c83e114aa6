// The library's start-up for a program's main form, run from the form's creation handler:
// placement and looks of the form, the argument table from the command line, the path-edit
// registry, the progress controller, the shared replacement record, double buffering, and the
// hook that clears the record tables when the form is destroyed.
#pragma once

#include <span>
#include <string>

namespace plevorin {

class TForm;

// In this order: PrepareFirstForm(false) and ColorFirstFormControls; the argument table reset
// and each argument after the program path read into it as one settings line (the arguments
// are joined into a command line and cut again at blanks outside double quotes, so a quoted
// argument keeps its quotes); the path-edit registry refilled from every form; ProgramGauge()
// initialised with a first delay of 100 ms; ReplaceInit of ProgramReplace(); every form double
// buffered; then `form`'s OnDestroy handler saved and replaced by one that clears MainTable()
// and ArgumentTable() and then calls the saved handler, if there was one.
void BootstrapLibrary(TForm& form, std::span<const std::string> arguments);

}  // namespace plevorin
