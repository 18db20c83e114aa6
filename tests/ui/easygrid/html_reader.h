// A strict reader of the HTML the grid export writes: every element closed in order (void ones
// with "/>"), attribute values quoted, character references decoded in text. It gives the
// table's rows, so that a test checks the file as a parser sees it, not as a string.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plevorin {

struct HtmlRowT {
  bool header = false;  // its cells are <th>
  std::vector<std::string> cells;
  std::string style;  // the row's style attribute
};

struct HtmlDocumentT {
  bool wellFormed = false;
  std::string error;  // why not, with the byte offset
  std::string title;
  std::vector<HtmlRowT> rows;
};

[[nodiscard]] HtmlDocumentT ReadHtml(std::string_view html);

}  // namespace plevorin
