#include "cli/convert_run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/atomic_file.h"
#include "cli/record_listing.h"
#include "cli/stream_io.h"
#include "cli/template_file.h"
#include "import/cast_parser.h"
#include "import/input_encoding.h"
#include "import/row_cutter.h"
#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/text/lines.h"
#include "wiki/wiki_render.h"

namespace plevorin {
namespace {

void Report(std::string_view message) {
  std::fprintf(stderr, "plevorin-convert: %.*s\n", static_cast<int>(message.size()),
               message.data());
}

int Fail(std::string_view message) {
  Report(message);
  return kExitInputOutput;
}

int Write(const ConvertOptions& options, std::string_view text) {
  std::string error;
  const bool written = options.outputFile.empty() || options.outputFile == "-"
                           ? WriteStandardOutput(text, error)
                           : WriteFileAtomically(options.outputFile, text, error);
  return written ? kExitSuccess : Fail(error);
}

// The table as the main window sets it up: the five columns' captions are the aliases a sort
// order names, and texts compare in natural order.
void PrepareCastTable(ArrayOfFiles& table) {
  ResetTable(table, 0);
  table.naturalCompare = true;
  SetFieldEntry(table, kCastSectionField, "Section");
  SetFieldEntry(table, kCastSectionNumberField, "SectionNumber");
  SetFieldEntry(table, kCastNameField, "Cast");
  SetFieldEntry(table, kCastUrlField, "URL");
  SetFieldEntry(table, kCastRoleField, "Role");
}

// The row list of the page; the page's bytes and lines are released as soon as they are used.
std::vector<std::string> PageRows(std::string bytes) {
  std::vector<std::string> lines = SplitLines(MarkupToUtf8(std::move(bytes)));
  return CutRows(std::move(lines));
}

}  // namespace

int RunConvert(const ConvertOptions& options) {
  std::string error;
  TemplateList templates;
  if (!options.templatesFile.empty()) {
    std::string bytes;
    if (!ReadInput(options.templatesFile, bytes, error)) return Fail(error);
    const std::string text = ToUtf8(bytes, DetectTextEncoding(bytes));
    if (!ApplyTemplateFile(text, options.templatesFile, templates, error)) return Fail(error);
  }
  if (options.output == ConvertOutput::Templates) {
    return Write(options, TemplateFileText(templates));
  }

  std::string bytes;
  if (!ReadInput(options.inputFile, bytes, error)) return Fail(error);
  std::vector<std::string> rows = PageRows(std::move(bytes));
  if (options.output == ConvertOutput::Rows) return Write(options, RowListText(rows));

  ArrayOfFiles table;
  PrepareCastTable(table);
  {
    // Each entry is released once parsed, so that the records take the place it held.
    CastParser parser(table, templates);
    for (std::string& entry : rows) {
      parser.ParseEntry(entry);
      std::string().swap(entry);
    }
  }
  rows = {};
  if (table.count == 0) Report("no credited person found in " + InputName(options.inputFile));
  if (options.sortOrder) SetSortOrderAndSort(table, *options.sortOrder);

  switch (options.output) {
    case ConvertOutput::RecordsTsv:
      return Write(options, RecordsAsTsv(table));
    case ConvertOutput::RecordsJson:
      return Write(options, RecordsAsJson(table));
    default:
      return Write(options, RenderWiki(table, templates, options.comments));
  }
}

}  // namespace plevorin
