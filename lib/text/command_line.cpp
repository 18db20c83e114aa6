/*
 * Joins arguments into one command line, quoting those that are empty or hold a blank, and splits
 * a line back into arguments by cutting repeatedly at the first blank outside double quotes.
 */
#include "lib/text/command_line.h"

#include "lib/text/pos_info.h"
#include "lib/text/tokens.h"

namespace plevorin {

std::string JoinCommandLine(std::span<const std::string> arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    const bool quoted = argument.empty() || argument.find(' ') != std::string::npos;
    if (quoted) line += '"';
    line += argument;
    if (quoted) line += '"';
  }
  return line;
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> arguments;
  std::string rest(commandLine);
  while (!rest.empty()) {
    std::string argument = CutFirstOutsideQuotes(rest, ' ', "\"", kSameAsStart);
    // An empty cut, such as one from a run of blanks, adds no argument.
    if (!argument.empty()) arguments.push_back(std::move(argument));
  }
  return arguments;
}

}  // namespace plevorin
