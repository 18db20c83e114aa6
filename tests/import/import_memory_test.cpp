// Peak heap of the text import for input shapes that stress it: the bytes the heap holds at the
// most during ImportCastList, beyond what it held before, against the size of the text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cast/cast_table.h"
#include "import/cast_import.h"
#include "tests/support/heap_count.h"

namespace plevorin {
namespace {

std::string Repeated(std::string_view piece, std::size_t size) {
  std::string text;
  text.reserve(size);
  while (text.size() + piece.size() <= size) text += piece;
  return text;
}

// Line breaks of every kind, short lines, rows with and without text between them and persons
// of the fewest bytes: the import's peak heap stays within a bound of the text's size (10 MB of
// line breaks once took 537 MB, a string per line). The bytes asked of the heap are counted, so
// a vector's unused capacity counts too: the resident peak of the converter is lower.
TEST(ImportMemory, PeakHeapStaysWithinABoundOfTheText) {
  constexpr std::size_t kSize = 1 << 19;
  const std::string castTitle = "<tr<td blackcatheader>Cast<</td></tr>";
  struct Row {
    const char* name;
    std::string text;
    double bound;  // peak heap / text size
  };
  const Row rows[] = {
      {"line feeds", Repeated("\n", kSize), 0.1},
      {"carriage returns", Repeated("\r", kSize), 0.1},
      {"carriage return and line feed", Repeated("\r\n", kSize), 0.1},
      {"short lines", Repeated("a\n", kSize), 0.6},
      {"no rows", Repeated("x", kSize), 1.1},
      {"empty rows", Repeated("<tr></tr>", kSize), 4},
      {"rows between text", Repeated("a<tr</tr>", kSize), 7.5},
      {"rows on lines", Repeated("<tr></tr>\r\n", kSize), 3.5},
      // The worst shape found: a record for every 36 bytes. Each record is 128 bytes in the
      // table's one vector, which holds its old and its doubled buffer together while it grows,
      // and some 200 bytes of cells.
      {"persons of the fewest bytes",
       castTitle + Repeated("<tr<td<ahref=\"/name\">x</a></td></tr>", kSize), 15},
      {"generated page", [] {
         std::string page = "<tr><td class=\"blackcatheader\">Cast</td></tr>";
         return page + Repeated("<tr><td><a href=\"/name/nm1234567/\">Ann Lee</a></td><td> ... "
                                "</td><td>Doctor (as Bo)</td></tr>\n", kSize);
       }(), 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ArrayOfFiles table;
    PrepareCastTable(table);
    const TemplateList templates;
    std::string text = row.text;
    const std::size_t size = text.size();
    const std::size_t before = ResetHeapPeak();
    (void)ImportCastList(std::move(text), table, templates, RowList::Release);
    const double peak = static_cast<double>(HeapPeakBytes() - before) / static_cast<double>(size);
    std::printf("%-32s peak heap %.2f x the text, %d records\n", row.name, peak, table.count);
    EXPECT_LE(peak, row.bound);
  }
}

}  // namespace
}  // namespace plevorin
