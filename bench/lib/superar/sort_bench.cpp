// Speed of filling and sorting a record table the size of a very long cast list.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

constexpr std::int32_t kRecords = 100'000;

// Appends records the way the cast-list parser does: sections 56 and 59, then name, address
// and role.
void Fill(ArrayOfFiles& table, std::int32_t records) {
  static const char* const kSections[] = {"Directed by",    "Writing credits", "Cast",
                                          "Produced by",    "Music by",        "Cinematography by",
                                          "Film Editing by"};
  std::mt19937 random(42);
  std::uniform_int_distribution<int> section(0, 6);
  std::uniform_int_distribution<int> person(0, 999'999);
  for (std::int32_t i = 0; i < records; ++i) {
    const int s = section(random);
    const int p = person(random);
    AppendRecord(table);
    SetCell(table, 0, 56, std::string(kSections[s]));
    SetCell(table, 0, 59, std::to_string(s + 1));
    SetCell(table, 0, 0, "Person Name " + std::to_string(p));
    SetCell(table, 0, 51, "https://www.imdb.com/name/nm" + std::to_string(1000000 + p) + "/");
    SetCell(table, 0, 52, "[[Role " + std::to_string(p % 5000) + "]]");
  }
}

void ResetCastTable(ArrayOfFiles& table) {
  ResetTable(table, 0);
  SetFieldEntry(table, 56, "Section");
  SetFieldEntry(table, 0, "Cast");
  table.naturalCompare = true;
}

bool InOriginalOrder(const ArrayOfFiles& table) {
  for (std::int32_t r = 1; r <= table.count; ++r) {
    if (table.records[static_cast<std::size_t>(r)].originalNo != r) return false;
  }
  return true;
}

bool SortedByTheTableOrder(const ArrayOfFiles& table) {
  for (std::int32_t r = 2; r <= table.count; ++r) {
    if (CompareRecords(table, table.records[static_cast<std::size_t>(r)],
                       table.records[static_cast<std::size_t>(r - 1)])) {
      return false;
    }
  }
  return true;
}

void BM_AppendRecords(benchmark::State& state) {
  for (auto _ : state) {
    ArrayOfFiles table;
    ResetCastTable(table);
    Fill(table, kRecords);
    if (table.count != kRecords) state.SkipWithError("records missing");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_AppendRecords)->Unit(benchmark::kMillisecond);

void BM_SortBySectionAndCast(benchmark::State& state) {
  ArrayOfFiles table;
  ResetCastTable(table);
  Fill(table, kRecords);
  for (auto _ : state) {
    state.PauseTiming();
    SetSortOrderAndSort(table, "orig#");
    state.ResumeTiming();
    SetSortOrderAndSort(table, "section^cast");
  }
  if (!SortedByTheTableOrder(table)) state.SkipWithError("not sorted");
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SortBySectionAndCast)->Unit(benchmark::kMillisecond);

void BM_SortBackToOriginalOrder(benchmark::State& state) {
  ArrayOfFiles table;
  ResetCastTable(table);
  Fill(table, kRecords);
  for (auto _ : state) {
    state.PauseTiming();
    SetSortOrderAndSort(table, "section^cast");
    state.ResumeTiming();
    SetSortOrderAndSort(table, "orig#");
  }
  if (!InOriginalOrder(table)) state.SkipWithError("not in original order");
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SortBackToOriginalOrder)->Unit(benchmark::kMillisecond);

// Sorts by one computed field, which the sort computes once per record: fields 53 and 54, which
// many computed fields read, hold short comma-separated word lists.
void BM_SortByComputedField(benchmark::State& state) {
  const auto field = static_cast<std::int32_t>(state.range(0));
  ArrayOfFiles table;
  ResetCastTable(table);
  Fill(table, kRecords);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> word(0, 9'999);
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
  state.SetItemsProcessed(state.iterations() * kRecords);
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
