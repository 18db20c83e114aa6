// One run of plevorin-convert: read the page, bring it to UTF-8, split it into lines, cut rows,
// parse the records, sort them, and write the wiki text or a listing.
#pragma once

#include "cli/convert_options.h"

namespace plevorin {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputOutput = 1;
inline constexpr int kExitUsage = 2;

// Runs the options' job and returns the exit status. Errors, and the note that the page names no
// credited person, go to standard error as single lines "plevorin-convert: ...".
[[nodiscard]] int RunConvert(const ConvertOptions& options);

}  // namespace plevorin
