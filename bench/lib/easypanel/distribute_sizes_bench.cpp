// DistributeSizes over a layout of 31 panels with mixed specs, as the panel layout runs it on
// every resize of the window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lib/easypanel/distribute_sizes.h"

namespace plevorin {
namespace {

struct PanelSpec {
  const char* spec;
  std::int64_t minimum;  // -1: none
  std::int64_t maximum;  // -1: none
};

constexpr PanelSpec kPanelKinds[] = {
    {"0.1|20", 20, -1}, {"0.1|15|20", 15, 20}, {"10|20|50", 20, 50},    {"80", -1, -1},
    {"100|70", 70, -1}, {"30|30", 30, -1},     {"2.5|10|120", 10, 120},
};
constexpr int kPanels = 31;
constexpr std::int32_t kTotal = 1920;

std::string LayoutSpecs() {
  std::string specs;
  for (int i = 0; i < kPanels; ++i) {
    if (i > 0) specs += ',';
    specs += kPanelKinds[i % std::size(kPanelKinds)].spec;
  }
  return specs;
}

// Every panel within its limits and no pixel lost: the limits of this layout can all be met.
bool SizesAreRight(const std::string& sizes) {
  std::vector<std::int64_t> values;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = sizes.find(',', start);
    values.push_back(std::stoll(sizes.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (values.size() != kPanels) return false;
  std::int64_t sum = 0;
  for (int i = 0; i < kPanels; ++i) {
    const PanelSpec& kind = kPanelKinds[i % std::size(kPanelKinds)];
    if (kind.minimum >= 0 && values[i] < kind.minimum) return false;
    if (kind.maximum >= 0 && values[i] > kind.maximum) return false;
    sum += values[i];
  }
  return sum == kTotal;
}

void BM_DistributeSizes31Panels(benchmark::State& state) {
  const std::string specs = LayoutSpecs();
  const std::string check = DistributeSizes(kTotal, specs);
  if (!SizesAreRight(check)) {
    state.SkipWithError(("wrong sizes: " + check).c_str());
    return;
  }
  for (auto _ : state) {
    std::string sizes = DistributeSizes(kTotal, specs);
    benchmark::DoNotOptimize(sizes);
  }
}
BENCHMARK(BM_DistributeSizes31Panels);

}  // namespace
}  // namespace plevorin
