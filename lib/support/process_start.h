// Starting a program that outlives the caller, without a shell.
#pragma once

#include <string>
#include <vector>

namespace plevorin {

// Runs argv[0] (a path, or a name looked up on PATH) with the arguments, detached from the
// caller (no zombie is left behind). True once the program is running; false when it cannot
// be found or executed.
[[nodiscard]] bool StartDetached(const std::vector<std::string>& argv);

}  // namespace plevorin
