// Running the built plevorin-convert from a test: arguments, standard input, and optionally a
// limit on the size of files it may write; its exit status and both output streams come back.
#pragma once

#include <string>
#include <vector>

namespace plevorin {

struct RunResult {
  int status = -1;  // the exit status; -1 when the process did not exit normally
  std::string out;
  std::string err;
};

struct RunSetup {
  std::string input;        // what the process reads from standard input
  long fileSizeLimit = -1;  // bytes a written file may hold (RLIMIT_FSIZE); -1: no limit
};

[[nodiscard]] RunResult RunConvertBinary(const std::vector<std::string>& args,
                                          const RunSetup& setup = {});

}  // namespace plevorin
