/*
 * Assigning a default FileInfoT restores every member's declared default.
 */
#include "lib/support/file_info.h"

namespace plevorin {

void ResetFileInfo(FileInfoT& info) {
  info = FileInfoT{};
}

}  // namespace plevorin
