// The reader of the full-credits page (about 2013-2023): "h4" section headings above tables of
// crew credits and the cast table, all inside the page's credits block.
#pragma once

#include <string>
#include <string_view>

#include "import/layouts/cast_record_writer.h"

namespace plevorin {

// An "h4" heading of class "dataHeaderWithBorder" between two rows names the section of the rows
// after it (FullCreditsSectionTitle). A row with a "character" cell is in the cast section
// "Cast", whatever heading stands above it, so a copy that begins inside the cast table is read
// too; its role is the character cell's text, with the episode link of a series ("62 episodes,
// 2008-2013") as a remark after it. Other rows give the credit of their "credit" cell, or else
// of the first cell after the person link that shows a text other than a separator. The first
// person link with a text is the person (the photo cell's link shows only a picture); a
// "castlist_label" row names nobody. Rows before the first heading that are not cast rows are
// skipped.
void ReadFullCreditsPage(std::string_view page, CastRecordWriter& out);

// The section title a heading's text gives: without "(in credits order)", "verified as
// complete" and "complete, awaiting verification" (ignoring case), blanks run together; the
// cast heading becomes "Cast". "Writing Credits (WGA)" stays as it is.
[[nodiscard]] std::string FullCreditsSectionTitle(std::string_view headingText);

}  // namespace plevorin
