// Record tables the size of a very long cast list, for the sort benchmarks: records as the
// cast-list parser appends them, and the check that a sort left them in the table's order.
#pragma once

#include <cstdint>

#include "lib/superar/array_of_files.h"

namespace plevorin {

inline constexpr std::int32_t kBenchRecords = 100'000;

// ResetTable with the captions "Section" and "Cast" and natural comparison, as the main window
// sets its table up.
void ResetCastTable(ArrayOfFiles& table);
// Appends `records` records: section title and number, then name, address and role, drawn
// from a fixed random sequence.
void FillCastRecords(ArrayOfFiles& table, std::int32_t records);
[[nodiscard]] bool InOriginalOrder(const ArrayOfFiles& table);
[[nodiscard]] bool SortedByTheTableOrder(const ArrayOfFiles& table);

}  // namespace plevorin
