// The grid's contents leaving the program: as one standalone HTML file, and on printed pages.
// Both take every row the grid holds, as it shows them.
#pragma once

#include <string>

namespace plevorin {

class TAdvStringGrid;
class TPrinter;
struct THtmlExportSettings;

// Writes the grid as an HTML table into settings.FileName (header rows when settings.HeaderRow,
// titled settings.Title), replacing the file atomically: on failure an existing file stays as
// it was. False with the reason in `error`.
bool ExportGridHtml(const TAdvStringGrid& grid, const THtmlExportSettings& settings,
                    std::string& error);

// Prints every row, the header rows at the top of every page, the columns across the page in
// the grid's proportions, the rows on the grid's backgrounds. False with the reason in `error`.
bool PrintGrid(const TAdvStringGrid& grid, TPrinter& printer, std::string& error);

}  // namespace plevorin
