// Turning any text into a name that can be given to a file.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// ":" becomes ";", "/" "(" and "\\" ")"; control characters and the characters "*?\"<>|"
// become "_"; bytes from 128 up stay. An empty text gives "_.dat"; "." and ".." (which name
// folders) have their dots replaced by "_".
[[nodiscard]] std::string SafeFileName(std::string_view text);

}  // namespace plevorin
