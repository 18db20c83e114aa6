// Import and render of a page: the bytes as plevorin-convert reads them (any encoding), the
// rows and records of ImportCastList, the wiki text of RenderWiki. The text overload of the
// import must give the rows and records of the lines that SplitLines makes of the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cast/cast_fields.h"
#include "cast/cast_table.h"
#include "fuzz/fuzz_input.h"
#include "import/cast_import.h"
#include "import/input_encoding.h"
#include "lib/superar/table_core.h"
#include "lib/text/lines.h"
#include "wiki/wiki_render.h"

namespace {

using namespace plevorin;

std::vector<std::string> Records(const ArrayOfFiles& table) {
  std::vector<std::string> out;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    for (std::int32_t field : {kCastSectionField, kCastSectionNumberField, kCastNameField,
                               kCastUrlField, kCastRoleField}) {
      out.push_back(GetCellText(table, r, field, false));
    }
  }
  return out;
}

ArrayOfFiles& PreparedTable() {
  auto* table = new ArrayOfFiles;  // lives as long as the fuzzer
  PrepareCastTable(*table);
  return *table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = MarkupToUtf8(std::string(reinterpret_cast<const char*>(data), size));
  const TemplateList templates;

  // Preparing a table loads the field catalogue, which costs more than the run: the two tables
  // are prepared once and emptied of their records (ClearTable) for every input.
  static ArrayOfFiles& table = PreparedTable();
  static ArrayOfFiles& fromLines = PreparedTable();
  ClearTable(table);
  ClearTable(fromLines);
  const std::vector<std::string> rows =
      ImportCastList(text, table, templates, RowList::Keep).rows;
  const QuotedComments comments = size % 2 == 0 ? QuotedComments::Linked : QuotedComments::Unchanged;
  const std::string wiki = RenderWiki(table, templates, comments);
  // A name of blanks only is kept (the parser tests the name before trimming it) but renders no
  // row, so only a record with a name must give text.
  bool anyName = false;
  for (std::int32_t r = 1; r <= table.count && !anyName; ++r) {
    anyName = !GetCellText(table, r, kCastNameField, false).empty();
  }
  fuzz::Require(!anyName || !wiki.empty(), "a record with a name renders to some text");

  fuzz::Require(ImportCastList(SplitLines(text), fromLines, templates, RowList::Keep).rows == rows,
                "the text gives the rows of its lines");
  fuzz::Require(Records(fromLines) == Records(table), "the text gives the records of its lines");
  return 0;
}
