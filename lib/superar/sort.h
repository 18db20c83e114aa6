// Sorting a record table by its sort-order text: keys named by field alias, ascending or
// descending, texts compared in natural order or by bytes, ignoring case unless the key's name
// was written with capitals; every sort ends with the original record number.
#pragma once

#include <cstdint>
#include <string_view>

#include "lib/superar/array_of_files.h"

namespace plevorin {

// Result codes of the text comparisons.
inline constexpr int kTextsEqual = 1;
inline constexpr int kTextAfter = 2;
inline constexpr int kTextBefore = 3;

// Fills sortKeys and sortKeyCount from sortOrder. At most 49 keys are kept, then the closing key
// on the original number (descending when the last written key was "-" and an unknown name).
void ParseSortOrder(ArrayOfFiles& table);
// True when record a goes before record b under the parsed keys.
[[nodiscard]] bool CompareRecords(const ArrayOfFiles& table, const DataRecT& a, const DataRecT& b);
// Natural order or bytes; ignoring case folds letters to upper case.
[[nodiscard]] int CompareTexts(std::string_view a, std::string_view b, bool natural, bool cased);
// Runs of digits compare as numbers (file9 before file10, a007 equals a7), the pieces between
// them as texts; a digit goes before a letter at the same place.
[[nodiscard]] int CompareNatural(std::string_view a, std::string_view b, bool cased);

// A ternary heap sort of records 1..n in place, reporting "Sorting..." to the table's gauge.
void SortRecords(ArrayOfFiles& table, std::int32_t n);
// SortRecords over the whole table, with the busy control disabled and the gauge open.
void SortTable(ArrayOfFiles& table);
void SetSortOrderAndSort(ArrayOfFiles& table, std::string_view sortOrder);

}  // namespace plevorin
