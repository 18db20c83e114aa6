// Writing a whole output file (the converter's text, an exported grid): a regular file is
// replaced as a whole (the text goes to a temporary file in the same folder, which then takes the
// file's place in one rename), so that it never holds a part of the new text; a device or a pipe
// is written as it is.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// Writes `text` to `path`. Symbolic links are followed, also to a target that does not exist
// yet, and stay links. When the file they lead to exists and is not a regular file (a device
// such as /dev/null, a FIFO, a socket, or what /dev/stdout stands for) the text is written into
// it directly; otherwise the file is replaced atomically: an existing file keeps its permission
// bits, a new one gets 0666 less the umask, and on failure the file is unchanged and no
// temporary file is left behind. Any name up to the system's limit works, however long. On
// failure `error` holds "cannot write 'PATH': REASON".
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view text,
                                       std::string& error);

}  // namespace plevorin
