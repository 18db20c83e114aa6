// The way into the import that the window and the converter share: the captured text of a
// cast-list page in, one cast record per credited person out.
#pragma once

#include <string>
#include <vector>

#include "lib/superar/array_of_files.h"
#include "wiki/templates/template_store.h"

namespace plevorin {

// Whether the row list cut from the page is handed back (the window shows it) or each entry
// is released as soon as it is parsed (so a large page is not held twice).
enum class RowList { Release, Keep };

// Cuts the rows out of the captured lines (CutRows) and appends the records of ParseRows to
// `table`, role links shaped by `templates`. Returns the row list with RowList::Keep, else
// nothing.
std::vector<std::string> ImportCastList(const std::vector<std::string>& lines, ArrayOfFiles& table,
                                        const TemplateStore& templates, RowList rowList);

// The same for a whole captured text, first split into lines (SplitLines); the text and its
// lines are released as soon as they have been used.
std::vector<std::string> ImportCastList(std::string text, ArrayOfFiles& table,
                                        const TemplateStore& templates, RowList rowList);

}  // namespace plevorin
