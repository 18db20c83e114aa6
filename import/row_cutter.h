// Cutting the clipboard lines into the row list: the lines are glued together without breaks,
// and every table row ("<tr" to the first "</tr>" after it, ignoring case) becomes one entry, as
// does the text between two rows.
#pragma once

#include <string>
#include <vector>

namespace plevorin {

// The row entries in order: the text before a row (when not empty), the row with its tags, ...,
// and as the last entry the text after the last row, which may be empty. Rows are cut from every
// line, the last one included, so markup that arrives as one line still yields all its rows.
// No lines give no entries. Time is linear in the size of the text, however it is split.
[[nodiscard]] std::vector<std::string> CutRows(const std::vector<std::string>& lines);
// The same, taking the lines apart: a line that is exactly one row becomes its entry without a
// copy, so the lines and the entries are not all held twice.
[[nodiscard]] std::vector<std::string> CutRows(std::vector<std::string>&& lines);

}  // namespace plevorin
