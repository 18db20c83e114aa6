// Speed of the whole import and render of a cast-list page: line splitting, cutting rows,
// parsing records and rendering wiki text, for pages of 1,000 to 100,000 person rows.
#include <benchmark/benchmark.h>

#include "bench/import/cast_page.h"
#include "import/cast_parser.h"
#include "import/row_cutter.h"
#include "lib/superar/catalogue.h"
#include "lib/text/lines.h"
#include "wiki/wiki_render.h"

namespace plevorin {
namespace {

std::size_t CountOf(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

void BM_ImportAndRender(benchmark::State& state) {
  const auto personRows = static_cast<std::int32_t>(state.range(0));
  const std::string page = MakeCastPage(personRows);
  const TemplateList templates;
  ArrayOfFiles table;
  std::string wiki;
  for (auto _ : state) {
    ResetTable(table, 0);
    const std::vector<std::string> rows = CutRows(SplitLines(page));
    ParseRows(rows, table, templates);
    wiki = RenderWiki(table, templates, QuotedComments::Linked);
    benchmark::DoNotOptimize(wiki.data());
  }
  // Every person row is a record and a wiki table row with one external link.
  if (table.count != personRows ||
      CountOf(wiki, "| [https://www.imdb.com/name/nm") != static_cast<std::size_t>(personRows)) {
    state.SkipWithError("wrong number of records or rows");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(page.size()));
  state.counters["page_MB"] = static_cast<double>(page.size()) / 1e6;
}
BENCHMARK(BM_ImportAndRender)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plevorin
