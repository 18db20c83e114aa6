// Reading the converter's input whole and writing its output to standard output, with errors
// that name the file and the system's reason.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// The name messages use for `path`: "standard input" for "" and "-", else the path quoted.
[[nodiscard]] std::string InputName(std::string_view path);

// All bytes of the file, or of standard input for "" and "-". On failure returns false with
// `error` "cannot read NAME: REASON".
[[nodiscard]] bool ReadInput(const std::string& path, std::string& bytes, std::string& error);

// The whole text to standard output; on failure false with "cannot write standard output:
// REASON".
[[nodiscard]] bool WriteStandardOutput(std::string_view text, std::string& error);

}  // namespace plevorin
