// What the progress window costs a long sort: 100,000 records sorted by "section^cast" with the
// table's default gauge (which does nothing) and with the window gauge attached, whose every
// report lets the window system handle what is pending.
#include <benchmark/benchmark.h>

#include "bench/lib/superar/cast_records.h"
#include "lib/superar/sort.h"
#include "ui/gauge/window_gauge_host.h"

namespace plevorin {
namespace {

enum class Gauge { Default, Window };

void SortBySectionAndCast(benchmark::State& state, Gauge gauge) {
  ArrayOfFiles table;
  ResetCastTable(table);
  FillCastRecords(table, kBenchRecords);
  if (gauge == Gauge::Window) table.gauge = MakeWindowGauge();
  for (auto _ : state) {
    state.PauseTiming();
    SetSortOrderAndSort(table, "orig#");
    state.ResumeTiming();
    SetSortOrderAndSort(table, "section^cast");
  }
  if (!SortedByTheTableOrder(table)) state.SkipWithError("not sorted");
  state.SetItemsProcessed(state.iterations() * kBenchRecords);
}

void BM_SortWithDefaultGauge(benchmark::State& state) {
  SortBySectionAndCast(state, Gauge::Default);
}
BENCHMARK(BM_SortWithDefaultGauge)->Unit(benchmark::kMillisecond);

void BM_SortWithWindowGauge(benchmark::State& state) {
  SortBySectionAndCast(state, Gauge::Window);
}
BENCHMARK(BM_SortWithWindowGauge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plevorin
