/*
 * Carries out one converter run. Templates come from the preset, updated by any template file.
 * They are then either dumped, or used to import the input page into a table of cast records,
 * which is listed or rendered as wiki text. Every failure goes through Fail, which prints one line
 * and yields exit status 1. Write sends the result to standard output, or atomically to the output
 * file.
 */
#include "cli/convert_run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cast/cast_table.h"
#include "lib/support/atomic_file.h"
#include "cli/record_listing.h"
#include "cli/stream_io.h"
#include "cli/template_file.h"
#include "import/cast_import.h"
#include "import/input_encoding.h"
#include "lib/superar/sort.h"
#include "wiki/wiki_render.h"

namespace plevorin {
namespace {

void Report(std::string_view message) {
  std::fprintf(stderr, "plevorin-convert: %.*s\n", static_cast<int>(message.size()),
               message.data());
}

// Which layout the records come from, for a person who compares them with the page.
std::string LayoutNote(PageLayout layout) {
  std::string note = "layout read: ";
  note += LayoutName(layout);
  note += " (";
  note += LayoutCaption(layout);
  note += ')';
  return note;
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

}  // namespace

int RunConvert(const ConvertOptions& options) {
  std::string error;
  TemplateList templates(options.preset.rows);
  if (!options.templatesFile.empty()) {
    std::string bytes;
    if (!ReadInput(options.templatesFile, bytes, error)) return Fail(error);
    // The template file goes through encoding detection, so a file saved in a legacy encoding
    // still applies as UTF-8.
    const std::string text = ToUtf8(bytes, DetectTextEncoding(bytes));
    if (!ApplyTemplateFile(text, options.templatesFile, templates, error)) return Fail(error);
  }
  // The dump returns before any input is read, so no page is needed for it.
  if (options.output == ConvertOutput::Templates) {
    return Write(options, TemplateFileText(templates));
  }

  std::string bytes;
  if (!ReadInput(options.inputFile, bytes, error)) return Fail(error);
  ArrayOfFiles table;
  PrepareCastTable(table);
  // The row list is asked to be kept only when it is what gets printed.
  const RowList rowList = options.output == ConvertOutput::Rows ? RowList::Keep : RowList::Release;
  const CastImport imported =
      ImportCastList(MarkupToUtf8(std::move(bytes)), table, templates, rowList, options.layout);
  // The row list is written before the sort and the notes, so it shows the rows as cut from the
  // page.
  if (options.output == ConvertOutput::Rows) return Write(options, RowListText(imported.rows));

  // An empty table is only a note: output is still written and the run can succeed.
  if (table.count == 0) Report("no credited person found in " + InputName(options.inputFile));
  const bool listing =
      options.output == ConvertOutput::RecordsTsv || options.output == ConvertOutput::RecordsJson;
  // The note goes only with listings, and only when the import reports which layout it read.
  if (listing && imported.layout) Report(LayoutNote(*imported.layout));
  // Sorting comes before every remaining output, so listings and wiki text share the order.
  if (options.sortOrder) SetSortOrderAndSort(table, *options.sortOrder);

  switch (options.output) {
    case ConvertOutput::RecordsTsv:
      return Write(options, RecordsAsTsv(table));
    case ConvertOutput::RecordsJson:
      return Write(options, RecordsAsJson(table));
    default:
      // Reached for Wiki output; Rows and Templates have returned earlier, and main handles Help
      // and Version without calling RunConvert.
      return Write(options, RenderWiki(table, templates, options.comments));
  }
}

}  // namespace plevorin
