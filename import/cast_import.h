// The way into the import that the window and the converter share: the captured text of a
// cast-list page in, one cast record per credited person out, and the page layout that was read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/page_layout.h"
#include "lib/superar/array_of_files.h"
#include "wiki/templates/template_store.h"

namespace plevorin {

// Whether the row list cut from the page is handed back (the window shows it) or each entry
// is released as soon as it is parsed (so a large page is not held twice).
enum class RowList { Release, Keep };

struct CastImport {
  std::vector<std::string> rows;     // the row list with RowList::Keep, else empty
  std::optional<PageLayout> layout;  // the layout whose reading gave the records; nullopt: none
};

// Cuts the rows out of the captured lines (CutRows) and appends the records of ParseRows to
// `table`, role links shaped by `templates`. When that gives no record, the rows glued together
// (the captured text without its line breaks) are read in the later layouts in order
// (ReadLaterLayouts), and the first that finds persons gives the records. With `only`, just that
// layout is read: the classic one by ParseRows, any other by its reader.
CastImport ImportCastList(const std::vector<std::string>& lines, ArrayOfFiles& table,
                          const TemplateStore& templates, RowList rowList,
                          std::optional<PageLayout> only = std::nullopt);

// The same for a whole captured text, split into lines as SplitLines splits it (line feeds,
// carriage returns and their pairs; "" gives no line and so no rows). The lines are not made:
// the breaks are dropped in place, which gives the same rows, and the text is released as soon
// as the rows are cut.
CastImport ImportCastList(std::string text, ArrayOfFiles& table, const TemplateStore& templates,
                          RowList rowList, std::optional<PageLayout> only = std::nullopt);

}  // namespace plevorin
