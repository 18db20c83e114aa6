// plevorin-convert: turns a saved or copied cast-list page into wiki table markup.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/convert_options.h"
#include "cli/convert_run.h"

int main(int argc, char** argv) {
  using namespace plevorin;
  // argv[0] is skipped only when argc is positive, so an empty argv yields no arguments instead of
  // a range that starts past its end.
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedOptions parsed = ParseConvertOptions(args);
  // Usage errors print the message and a hint, then exit with status 2.
  if (!parsed.error.empty()) {
    std::fprintf(stderr,
                 "plevorin-convert: %s\nTry 'plevorin-convert --help' for more information.\n",
                 parsed.error.c_str());
    return kExitUsage;
  }
  switch (parsed.options.output) {
    case ConvertOutput::Help:
      // fwrite writes the string_view by its size, because the view has no terminator and puts
      // would add a newline.
      std::fwrite(ConvertUsage().data(), 1, ConvertUsage().size(), stdout);
      return kExitSuccess;
    case ConvertOutput::Version:
      std::puts("plevorin-convert " PLEVORIN_VERSION);
      return kExitSuccess;
    default:
      return RunConvert(parsed.options);
  }
}
