// The dialog that asks where and how to save a table as an HTML file: the target file (typed or
// picked with the window system's file chooser), a title, and whether the header row goes along.
#pragma once

#include <string>

namespace plevorin {

struct THtmlExportSettings {
  std::string FileName;
  std::string Title;
  bool HeaderRow = true;
};

// Shows the dialog (modal) filled from `settings`; true when the person confirmed with a file
// name, which is then in `settings` with the title and header choice. False when cancelled,
// `settings` unchanged.
bool ExecuteHtmlExportDialog(THtmlExportSettings& settings);

}  // namespace plevorin
