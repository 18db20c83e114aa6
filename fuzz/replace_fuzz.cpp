// The replacement engine: ReplaceRun with options, search, replacement and source from the input,
// and ReplaceAll, ReplaceFirst and ReplaceLast. The repeated passes must stay within their
// documented bounds (replace.h), and a ReplaceAll that was not bounded leaves no match behind
// unless its replacement holds the search text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "lib/text/replace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plevorin;
  fuzz::FuzzInput input(data, size);
  const std::uint8_t options = input.Byte();
  const std::uint8_t counts = input.Byte();
  const std::string_view search = input.Text();
  const std::string_view replacement = input.Text();
  const std::string_view source = input.Rest();

  ReplaceT replace;
  ReplaceInit(replace);
  replace.caseSensitive = (options & 1) == 0;
  replace.wholeWordStart = (options & 2) != 0;
  replace.wholeWordEnd = (options & 4) != 0;
  replace.skipQuoted = (options & 8) != 0;
  replace.overlapping = (options & 16) == 0;
  replace.repeat = (options & 32) == 0;
  replace.anchor = (options >> 6) % 3;
  replace.occurrence = static_cast<std::int8_t>(counts) % 5;
  if ((counts & 0x80) != 0) replace.maxCount = counts & 7;
  const std::string run = ReplaceRun(replace, search, replacement, source);
  // The first pass may grow the text by one replacement per byte; the later ones stay within
  // the length limit.
  const std::size_t firstPass = source.size() + source.size() * replacement.size();
  fuzz::Require(run.size() <= std::max(firstPass, ReplaceRepeatLengthLimit(source.size())),
                "the run stays within its length bound");

  ReplaceInit(replace);
  const std::string all = ReplaceRun(replace, search, replacement, source);
  fuzz::Require(all == ReplaceAll(search, replacement, source), "ReplaceAll is the default run");
  fuzz::Require(search.empty() || replace.bounded || replace.stopAfterPass != 0 ||
                    all.find(search) == std::string::npos,
                "an unbounded ReplaceAll leaves no match");
  (void)ReplaceFirst(search, replacement, source);
  (void)ReplaceLast(search, replacement, source);
  return 0;
}
