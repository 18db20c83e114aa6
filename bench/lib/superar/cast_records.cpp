/*
 * Builds and checks the tables for the sort benchmarks: ResetCastTable captions fields 56 and 0
 * and turns on natural comparison, FillCastRecords appends records drawn from a seeded generator,
 * and the two checks read the table after a sort. Both checks walk positions 1 through count.
 */
#include "bench/lib/superar/cast_records.h"

#include <random>
#include <string>

#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"

namespace plevorin {

void ResetCastTable(ArrayOfFiles& table) {
  ResetTable(table, 0);
  SetFieldEntry(table, 56, "Section");
  SetFieldEntry(table, 0, "Cast");
  table.naturalCompare = true;
}

void FillCastRecords(ArrayOfFiles& table, std::int32_t records) {
  static const char* const kSections[] = {"Directed by",    "Writing credits", "Cast",
                                          "Produced by",    "Music by",        "Cinematography by",
                                          "Film Editing by"};
  // A fixed seed makes every run append the same records, so timings of different runs sort the
  // same data.
  std::mt19937 random(42);
  std::uniform_int_distribution<int> section(0, 6);
  std::uniform_int_distribution<int> person(0, 999'999);
  for (std::int32_t i = 0; i < records; ++i) {
    const int s = section(random);
    const int p = person(random);
    AppendRecord(table);
    SetCell(table, 0, 56, std::string(kSections[s]));
    // The section number is the index plus one, from 1 to 7; a record drawn with index 2 gets
    // "Cast" and "3".
    SetCell(table, 0, 59, std::to_string(s + 1));
    SetCell(table, 0, 0, "Person Name " + std::to_string(p));
    SetCell(table, 0, 51, "https://www.imdb.com/name/nm" + std::to_string(1000000 + p) + "/");
    SetCell(table, 0, 52, "[[Role " + std::to_string(p % 5000) + "]]");
  }
}

bool InOriginalOrder(const ArrayOfFiles& table) {
  // Passes only if each position r holds the record whose originalNo is r; an empty table passes.
  for (std::int32_t r = 1; r <= table.count; ++r) {
    if (table.records[static_cast<std::size_t>(r)].originalNo != r) return false;
  }
  return true;
}

bool SortedByTheTableOrder(const ArrayOfFiles& table) {
  // Starting at 2 compares each record with the one before it; the check fails only where
  // CompareRecords puts record r ahead of r-1, so equal neighbours pass.
  for (std::int32_t r = 2; r <= table.count; ++r) {
    if (CompareRecords(table, table.records[static_cast<std::size_t>(r)],
                       table.records[static_cast<std::size_t>(r - 1)])) {
      return false;
    }
  }
  return true;
}

}  // namespace plevorin
