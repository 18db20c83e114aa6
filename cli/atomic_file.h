// Replacing a file as a whole: the text goes to a temporary file in the same folder, which then
// takes the file's place in one rename, so that the file never holds a part of the new text.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// Writes `text` to `path` atomically. An existing file keeps its permission bits (a new one gets
// 0666 less the umask); a symbolic link is followed and its target replaced. On failure `path`
// is unchanged, no temporary file is left behind, and `error` holds "cannot write 'PATH':
// REASON".
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view text,
                                       std::string& error);

}  // namespace plevorin
