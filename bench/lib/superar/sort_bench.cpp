// Speed of filling and sorting a record table the size of a very long cast list.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/lib/superar/cast_records.h"
#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

void BM_AppendRecords(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh table in every iteration makes each timing cover the reset and all kBenchRecords
    // appends, not a table that grows across iterations.
    ArrayOfFiles table;
    ResetCastTable(table);
    FillCastRecords(table, kBenchRecords);
    if (table.count != kBenchRecords) state.SkipWithError("records missing");
  }
  state.SetItemsProcessed(state.iterations() * kBenchRecords);
}
BENCHMARK(BM_AppendRecords)->Unit(benchmark::kMillisecond);

void BM_SortBySectionAndCast(benchmark::State& state) {
  ArrayOfFiles table;
  ResetCastTable(table);
  FillCastRecords(table, kBenchRecords);
  for (auto _ : state) {
    state.PauseTiming();
    // Sorting back to "orig#" while the timer is paused gives every timed sort the same appended
    // order to start from; without it, later iterations would sort a table already in section^cast
    // order.
    SetSortOrderAndSort(table, "orig#");
    state.ResumeTiming();
    SetSortOrderAndSort(table, "section^cast");
  }
  // Only the state after the last iteration is checked.
  if (!SortedByTheTableOrder(table)) state.SkipWithError("not sorted");
  state.SetItemsProcessed(state.iterations() * kBenchRecords);
}
BENCHMARK(BM_SortBySectionAndCast)->Unit(benchmark::kMillisecond);

void BM_SortBackToOriginalOrder(benchmark::State& state) {
  ArrayOfFiles table;
  ResetCastTable(table);
  FillCastRecords(table, kBenchRecords);
  for (auto _ : state) {
    state.PauseTiming();
    // The untimed sort by section and cast scatters the records, so each timed "orig#" sort has
    // real work to do.
    SetSortOrderAndSort(table, "section^cast");
    state.ResumeTiming();
    SetSortOrderAndSort(table, "orig#");
  }
  if (!InOriginalOrder(table)) state.SkipWithError("not in original order");
  state.SetItemsProcessed(state.iterations() * kBenchRecords);
}
BENCHMARK(BM_SortBackToOriginalOrder)->Unit(benchmark::kMillisecond);

// Sorts by one computed field, which the sort computes once per record: fields 53 and 54, which
// many computed fields read, hold short comma-separated word lists.
void BM_SortByComputedField(benchmark::State& state) {
  // The field number comes from the Arg list below; for 61 the order built below is "item61".
  const auto field = static_cast<std::int32_t>(state.range(0));
  ArrayOfFiles table;
  ResetCastTable(table);
  FillCastRecords(table, kBenchRecords);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> word(0, 9'999);
  // Rows 1 through count already exist here, so SetCell fills fields 53 and 54 of each record from
  // its own seeded generator.
  for (std::int32_t r = 1; r <= table.count; ++r) {
    SetCell(table, r, 53, "w" + std::to_string(word(random)) + ",w" + std::to_string(word(random)));
    SetCell(table, r, 54,
            "v" + std::to_string(word(random)) + ",u" + std::to_string(word(random)) + ",t" +
                std::to_string(word(random)));
  }
  const std::string order = "item" + std::to_string(field);
  for (auto _ : state) {
    state.PauseTiming();
    SetSortOrderAndSort(table, "orig#");
    state.ResumeTiming();
    SetSortOrderAndSort(table, order);
  }
  if (!SortedByTheTableOrder(table)) state.SkipWithError("not sorted");
  state.SetItemsProcessed(state.iterations() * kBenchRecords);
}
BENCHMARK(BM_SortByComputedField)
    ->ArgName("field")
    ->Arg(61)
    ->Arg(75)
    ->Arg(86)
    ->Arg(90)
    ->Arg(91)
    ->Arg(93)
    ->Arg(94)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plevorin
