// The reader of the combined title page (about 2008-2012): the cast table's rows and the full
// crew's small tables, each opened by a header row with an "h5" title.
#pragma once

#include <string_view>

#include "import/layouts/cast_record_writer.h"

namespace plevorin {

// Rows with a "nm" cell are the cast: the person link in that cell, the role from the "char"
// cell, section "Cast". A row holding an "h5" names the crew section of the rows after it; a crew
// row gives the first cell's person link and, as the credit, the first later cell that shows a
// text other than a separator (" .... "). The overview's "h5" headings at the top stand outside
// table rows and name no section. Crew rows before the first "h5" are skipped.
void ReadCombinedPage(std::string_view page, CastRecordWriter& out);

}  // namespace plevorin
