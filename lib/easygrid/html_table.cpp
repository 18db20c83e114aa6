/*
 * Writes the whole document in one pass into a single string: a fixed head and style, an optional
 * heading, a colgroup when the widths are usable, the header rows as th cells in a thead, then the
 * remaining rows as td cells. Cell text passes through EscapeHtml and row backgrounds through
 * CssColor.
 */
#include "lib/easygrid/html_table.h"

#include <algorithm>

#include "lib/text/html_escape.h"

namespace plevorin {
namespace {

// A share in tenths of a percent as "12.5%", without the locale's decimal mark.
std::string Percent(std::int64_t part, std::int64_t whole) {
  // Example: part 100 of 300 gives 333 tenths, written "33.3%". Because each share is truncated,
  // the shares may add up to slightly under 100%.
  const std::int64_t tenths = part * 1000 / whole;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

void AppendColumnWidths(std::string& out, const HtmlTableT& table) {
  // With fewer widths than columns, or a zero total below, no colgroup is written and the table
  // gets no widths.
  if (static_cast<std::int32_t>(table.columnWidths.size()) < table.columns) return;
  std::int64_t total = 0;
  for (std::int32_t c = 0; c < table.columns; ++c) {
    total += std::max(0, table.columnWidths[static_cast<std::size_t>(c)]);
  }
  if (total <= 0) return;
  out += "<colgroup>";
  for (std::int32_t c = 0; c < table.columns; ++c) {
    const std::int32_t w = std::max(0, table.columnWidths[static_cast<std::size_t>(c)]);
    out += "<col style=\"width:" + Percent(w, total) + "\" />";
  }
  out += "</colgroup>\n";
}

void AppendRow(std::string& out, const HtmlTableT& table, std::int32_t row, const char* cellTag) {
  out += "<tr";
  if (table.rowColor) out += " style=\"background-color:" + CssColor(table.rowColor(row)) + "\"";
  out += ">";
  for (std::int32_t c = 0; c < table.columns; ++c) {
    out += '<';
    out += cellTag;
    out += '>';
    out += EscapeHtml(table.cell(c, row));
    out += "</";
    out += cellTag;
    out += '>';
  }
  out += "</tr>\n";
}

}  // namespace

std::string CssColor(TColor color) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string css = "#";
  for (int channel : {GetRValue(color), GetGValue(color), GetBValue(color)}) {
    // The high and low four bits of each channel pick its two hex digits, so 255 becomes "ff".
    css += kHex[channel >> 4];
    css += kHex[channel & 15];
  }
  return css;
}

std::string HtmlTableDocument(const HtmlTableT& table) {
  const std::string title = EscapeHtml(table.title);
  std::string out;
  out.reserve(static_cast<std::size_t>(table.rows) * static_cast<std::size_t>(table.columns) * 24 +
              1024);
  out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n";
  out += "<title>" + title + "</title>\n";
  out +=
      "<style>\n"
      "table { border-collapse: collapse; table-layout: fixed; width: 100%; }\n"
      "th, td { border: 1px solid #c0c0c0; padding: 2px 4px; text-align: left;"
      " overflow: hidden; white-space: nowrap; }\n"
      "th { background-color: #f0f0f0; }\n"
      "</style>\n</head>\n<body>\n";
  if (!title.empty()) out += "<h1>" + title + "</h1>\n";
  out += "<table>\n";
  AppendColumnWidths(out, table);
  // Clamped to 0..rows so the header loop never reads past the last row. The body starts after the
  // header rows even when includeHeader is false, so those rows are then left out. Example: rows 5
  // with headerRows 1 gives th row 0 and td rows 1 to 4.
  const std::int32_t headerRows = std::clamp(table.headerRows, 0, table.rows);
  if (table.includeHeader && headerRows > 0) {
    out += "<thead>\n";
    for (std::int32_t r = 0; r < headerRows; ++r) AppendRow(out, table, r, "th");
    out += "</thead>\n";
  }
  out += "<tbody>\n";
  for (std::int32_t r = headerRows; r < table.rows; ++r) AppendRow(out, table, r, "td");
  out += "</tbody>\n</table>\n</body>\n</html>\n";
  return out;
}

}  // namespace plevorin
