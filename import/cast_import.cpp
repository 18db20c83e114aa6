#include "import/cast_import.h"

#include <utility>

#include "import/cast_parser.h"
#include "import/row_cutter.h"
#include "lib/text/lines.h"

namespace plevorin {
namespace {

std::vector<std::string> ParseCutRows(std::vector<std::string> rows, ArrayOfFiles& table,
                                      const TemplateStore& templates, RowList rowList) {
  CastParser parser(table, templates);
  for (std::string& entry : rows) {
    parser.ParseEntry(entry);
    // The records take the place the entry held.
    if (rowList == RowList::Release) std::string().swap(entry);
  }
  if (rowList == RowList::Release) rows = {};
  return rows;
}

}  // namespace

std::vector<std::string> ImportCastList(const std::vector<std::string>& lines, ArrayOfFiles& table,
                                        const TemplateStore& templates, RowList rowList) {
  return ParseCutRows(CutRows(lines), table, templates, rowList);
}

std::vector<std::string> ImportCastList(std::string text, ArrayOfFiles& table,
                                        const TemplateStore& templates, RowList rowList) {
  std::vector<std::string> lines = SplitLines(text);
  std::string().swap(text);
  return ParseCutRows(CutRows(std::move(lines)), table, templates, rowList);
}

}  // namespace plevorin
