// Template filling with hostile values: each input line becomes the stored value of the template
// row of the same number (line 1 the "Table start" row, and so on; rows without a line keep their
// default), then a generated page is imported with these templates and rendered.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bench/import/cast_page.h"
#include "cast/cast_table.h"
#include "fuzz/fuzz_input.h"
#include "import/cast_import.h"
#include "lib/superar/table_core.h"
#include "wiki/wiki_render.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plevorin;
  static const std::string page =
      MakeCastPage(8) +
      "<tr><td class=\"blackcatheader\">Cast</td></tr><tr><td><a href=\"/name/nm7/\">Ann</a>"
      "</td><td>Bo (as Cy) / &quot;Di&quot; (voice) \"Ed\")</td></tr>";
  fuzz::FuzzInput input(data, size);
  const QuotedComments comments =
      (input.Byte() & 1) != 0 ? QuotedComments::Linked : QuotedComments::Unchanged;
  TemplateList templates;
  for (const TemplateDefault& row : kDefaultTemplates) {
    if (input.Empty()) break;
    fuzz::Require(templates.SetValue(row.key, input.Text('\n')), "every default key is found");
  }
  // Prepared once (the field catalogue costs more than the run), emptied for every input.
  static ArrayOfFiles& table = *[] {
    auto* prepared = new ArrayOfFiles;
    PrepareCastTable(*prepared);
    return prepared;
  }();
  ClearTable(table);
  (void)ImportCastList(page, table, templates, RowList::Release);
  fuzz::Require(table.count > 0, "the page has records");
  (void)RenderWiki(table, templates, comments);
  return 0;
}
