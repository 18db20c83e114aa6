// The size distribution: DistributeSizes over any total and spec list. A list of up to
// kMaxSizeSpecs items gives one size per item; a longer one throws RangeError and nothing else.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "lib/easypanel/distribute_sizes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plevorin;
  std::int32_t total = 0;
  const std::size_t head = std::min<std::size_t>(size, sizeof total);
  std::memcpy(&total, data, head);
  const std::string_view specs(reinterpret_cast<const char*>(data) + head, size - head);
  const std::size_t items = specs.empty() ? 0 : std::count(specs.begin(), specs.end(), ',') + 1;
  try {
    const std::string sizes = DistributeSizes(total, specs);
    fuzz::Require(items <= kMaxSizeSpecs, "a list past the limit throws");
    const std::size_t got = sizes.empty() ? 0 : std::count(sizes.begin(), sizes.end(), ',') + 1;
    fuzz::Require(got == items, "one size for each spec");
  } catch (const RangeError&) {
    fuzz::Require(items > kMaxSizeSpecs, "only a list past the limit throws");
  }
  const std::int32_t n = static_cast<std::int32_t>(total % 512);
  try {
    const std::string equal = DistributeEqually(total / 7, n);
    fuzz::Require(n <= static_cast<std::int32_t>(kMaxSizeSpecs), "too many equal items throw");
    fuzz::Require(n > 0 || equal.empty(), "no items give no sizes");
  } catch (const RangeError&) {
    fuzz::Require(n > static_cast<std::int32_t>(kMaxSizeSpecs), "only too many equal items throw");
  }
  return 0;
}
