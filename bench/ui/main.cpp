// Benchmarks of the parts that need windows: the application must exist before any control.
// They run off screen unless the environment names another window system.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plevorin::TApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
