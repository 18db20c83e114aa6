// Asking the user for a folder, or for a file to open. The window system's dialogs serve by
// default; a test puts a runner of its own in their place (TApplication::SetFileDialogsOverride)
// so that no person has to answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plevorin {

class FileDialogRunner {
 public:
  virtual ~FileDialogRunner() = default;
  // The folder chosen, the dialog starting at `startFolder`; nothing when the user cancels.
  [[nodiscard]] virtual std::optional<std::string> ChooseFolder(std::string_view startFolder) = 0;
  // The file chosen to open, the dialog starting in `startFolder` and offering the files that
  // `filter` names (a caption and patterns in parentheses: "Any file (*.*)"); nothing when
  // the user cancels.
  [[nodiscard]] virtual std::optional<std::string> ChooseFile(std::string_view startFolder,
                                                              std::string_view filter) = 0;
};

// The runner in force: the application's override, else the window system's dialogs.
[[nodiscard]] FileDialogRunner& FileDialogs();

}  // namespace plevorin
