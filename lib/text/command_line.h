// A program's command line as one text and back: the form in which a person writes arguments
// that hold blanks, and in which the start-up hands them to the argument table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plevorin {

// The arguments joined by single blanks; an argument that is empty or holds a blank is put in
// double quotes so that SplitCommandLine gives it back as one argument (in its quotes).
[[nodiscard]] std::string JoinCommandLine(std::span<const std::string> arguments);

// The arguments of a command line, cut at blanks outside double quotes; the quotes stay in the
// argument. Runs of blanks give no empty arguments; a quote that is never closed quotes
// nothing.
[[nodiscard]] std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace plevorin
