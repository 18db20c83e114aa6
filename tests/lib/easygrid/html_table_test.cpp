/*
 * Tests HtmlTableDocument, which writes an HtmlTableT as a full UTF-8 HTML page. The title goes
 * into both the title and h1 elements, header rows into thead with th cells, and the other rows
 * into td cells. Each row's background comes from rowColor as a CSS hex color. The fixture backs
 * the table's callbacks with its own cells vector, so each test changes only the fields it is
 * about.
 */
#include "lib/easygrid/html_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plevorin {
namespace {

class HtmlTable : public testing::Test {
 protected:
  HtmlTable() {
    table.title = "Cast & crew";
    table.columns = 2;
    table.rows = 3;
    table.headerRows = 1;
    // Cells are read by row, then column; rows and columns must stay within the vector's sizes.
    table.cell = [this](std::int32_t c, std::int32_t r) -> std::string_view {
      return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    table.rowColor = [](std::int32_t r) {
      // Row 0 is the silver header; odd rows get the banded color and even data rows white, as the
      // expected styles below show.
      return r == 0 ? clSilver : r % 2 ? RGB(255, 254, 225) : clWhite;
    };
  }

  // Markup characters, both quote kinds and a two-byte UTF-8 letter: the first are escaped, the
  // letter must come out byte for byte.
  std::vector<std::vector<std::string>> cells = {
      {"Cast", "Role"}, {"Tom <Jr>", "\"Ace\" & 'Deuce'"}, {"Zo\xC3\xAB", ""}};
  HtmlTableT table;
};

TEST_F(HtmlTable, HeaderAndRowsWithEscapedTextAndBands) {
  const std::string html = HtmlTableDocument(table);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(html.find("<meta charset=\"utf-8\" />"), std::string::npos);
  EXPECT_NE(html.find("<title>Cast &amp; crew</title>"), std::string::npos);
  EXPECT_NE(html.find("<h1>Cast &amp; crew</h1>"), std::string::npos);
  EXPECT_NE(html.find("<thead>\n<tr style=\"background-color:#c0c0c0\"><th>Cast</th><th>Role</th>"
                      "</tr>\n</thead>"),
            std::string::npos);
  EXPECT_NE(html.find("<tr style=\"background-color:#fffee1\"><td>Tom &lt;Jr&gt;</td>"
                      "<td>&quot;Ace&quot; &amp; &#39;Deuce&#39;</td></tr>"),
            std::string::npos);
  EXPECT_NE(html.find("<tr style=\"background-color:#ffffff\"><td>Zo\xC3\xAB</td><td></td></tr>"),
            std::string::npos);
  // The document ends with a newline after the closing html tag.
  EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

TEST_F(HtmlTable, WithoutHeaderOrTitle) {
  table.includeHeader = false;
  table.title.clear();
  const std::string html = HtmlTableDocument(table);
  EXPECT_EQ(html.find("<th>"), std::string::npos);
  EXPECT_EQ(html.find("<thead>"), std::string::npos);
  EXPECT_EQ(html.find("<h1>"), std::string::npos);
  // An empty title still writes an empty title element, but no h1.
  EXPECT_NE(html.find("<title></title>"), std::string::npos);
  EXPECT_NE(html.find("<td>Tom &lt;Jr&gt;</td>"), std::string::npos);
}

TEST_F(HtmlTable, ColumnWidthsInTheGridsProportions) {
  // Widths become percentages of their sum with one decimal: 100 and 300 give 25.0% and 75.0%, and
  // 1 of 3 gives 33.3%. All-zero widths leave out the colgroup entirely.
  table.columnWidths = {100, 300};
  EXPECT_NE(HtmlTableDocument(table).find(
                "<colgroup><col style=\"width:25.0%\" /><col style=\"width:75.0%\" /></colgroup>"),
            std::string::npos);
  table.columnWidths = {1, 2};
  EXPECT_NE(HtmlTableDocument(table).find("width:33.3%"), std::string::npos);
  table.columnWidths = {0, 0};
  EXPECT_EQ(HtmlTableDocument(table).find("<colgroup>"), std::string::npos);
}

TEST(CssColor, ChannelsInHex) {
  // Channels come out in red, green, blue order as two lowercase hex digits each, zero-padded, so
  // 1 becomes 01.
  EXPECT_EQ(CssColor(RGB(255, 254, 225)), "#fffee1");
  EXPECT_EQ(CssColor(clBlack), "#000000");
  EXPECT_EQ(CssColor(RGB(1, 0x20, 0xAB)), "#0120ab");
}

}  // namespace
}  // namespace plevorin
