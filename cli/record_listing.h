// The listings the converter prints instead of wiki text: the records of the cast table as TSV
// or JSON, and the row list cut from the page.
#pragma once

#include <string>
#include <vector>

#include "lib/superar/array_of_files.h"

namespace plevorin {

// A header line "Section\tSectionNumber\tCast\tURL\tRole", then one line per record in table
// order. Backslash, tab, line feed and carriage return in a value are written as "\\", "\t",
// "\n" and "\r".
[[nodiscard]] std::string RecordsAsTsv(const ArrayOfFiles& table);

// A JSON array with one object per record, keys as in the TSV header; SectionNumber is a
// number when it holds a plain decimal, else a string. Values are UTF-8 as stored.
[[nodiscard]] std::string RecordsAsJson(const ArrayOfFiles& table);

// One entry per line, as the window's "Paste IMDB here" panel shows the row list.
[[nodiscard]] std::string RowListText(const std::vector<std::string>& rows);

}  // namespace plevorin
