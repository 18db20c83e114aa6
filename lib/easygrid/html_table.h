// A grid as one standalone HTML document: a table of its rows with the header row optional,
// every cell's text escaped, each row on the background the grid shows it with, and the column
// widths in the grid's proportions. UTF-8 in, UTF-8 out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/support/colors.h"

namespace plevorin {

struct HtmlTableT {
  std::string title;  // the document's title and heading; no heading when empty
  std::int32_t columns = 0;
  std::int32_t rows = 0;                   // all rows, header rows included
  std::int32_t headerRows = 0;             // rows 0..headerRows-1 are header cells
  bool includeHeader = true;               // false: the header rows are left out
  std::vector<std::int32_t> columnWidths;  // pixels, one per column; all 0 or missing: no widths
  // The text of a cell; the view must stay valid until the next call.
  std::function<std::string_view(std::int32_t col, std::int32_t row)> cell;
  // A row's background (a plain colour, 0x00BBGGRR).
  std::function<TColor(std::int32_t row)> rowColor;
};

// The document, "<!DOCTYPE html>" to "</html>", well-formed (every element closed, attribute
// values quoted), so that strict readers parse it as well as browsers. Linear in the text.
[[nodiscard]] std::string HtmlTableDocument(const HtmlTableT& table);

// "#rrggbb" of a plain colour.
[[nodiscard]] std::string CssColor(TColor color);

}  // namespace plevorin
