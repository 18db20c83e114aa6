// Reading a page in the layouts that came after the classic one: their readers in the order the
// import tries them.
#pragma once

#include <optional>
#include <string_view>

#include "import/page_layout.h"
#include "lib/superar/array_of_files.h"
#include "wiki/templates/template_store.h"

namespace plevorin {

// Tries the readers of the combined page, the full-credits page and the list page in this order
// on `page` (or only the reader of `only`), and stops at the first that finds a person; its
// records are appended to `table`, role links shaped by `templates`. Returns that reader's
// layout, nullopt when none found anybody (or `only` names the classic layout, which has no
// reader here).
std::optional<PageLayout> ReadLaterLayouts(std::string_view page, ArrayOfFiles& table,
                                           const TemplateStore& templates,
                                           std::optional<PageLayout> only);

}  // namespace plevorin
