// Text from a record put into a table cell (or a list item) so that it cannot break the markup
// around it: a "|" in a name or role would end the cell early, a "!" at a line's start would
// open a header cell.
#pragma once

#include <string>
#include <string_view>

#include "wiki/templates/link_builder.h"

namespace plevorin {

// What the internal-link templates put before a link's target and after the link ("[[" and "]]"
// with the default templates), by which the links that the import built into a role are known.
struct LinkMarks {
  std::string open;   // the "internal link start" template up to its "link" placeholder
  std::string close;  // the "internal link end" template
};

[[nodiscard]] LinkMarks InternalLinkMarks(const LinkTemplates& internalLink);

// Whether the text holds a byte that AppendCellText may write otherwise ("|" or "!").
[[nodiscard]] bool MayNeedEscape(std::string_view text);

// `text` appended to `out`, every "|" written "&#124;" except inside the links `links` marks
// (from an open mark to the next close mark after it; none when either mark is empty), and a "!"
// that begins a line (after a line break in the text, or at its start when `atLineStart`)
// written "&#33;". A wiki shows both as the character they stand for.
void AppendCellText(std::string& out, std::string_view text, const LinkMarks& links,
                    bool atLineStart);

}  // namespace plevorin
