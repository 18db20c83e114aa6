// Speed of the whole import and render of a cast-list page: line splitting, cutting rows,
// parsing records and rendering wiki text, for pages of 1,000 to 100,000 person rows, in the
// classic layout and in the later layouts that the classic reading passes on (the full-credits
// page and the list page), whose import includes the classic attempt that finds nobody.
#include <benchmark/benchmark.h>

#include "bench/import/cast_page.h"
#include "cast/cast_table.h"
#include "import/cast_import.h"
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

void ImportAndRender(benchmark::State& state, std::string (*makePage)(std::int32_t)) {
  const auto personRows = static_cast<std::int32_t>(state.range(0));
  const std::string page = makePage(personRows);
  const TemplateList templates;
  ArrayOfFiles table;
  std::string wiki;
  for (auto _ : state) {
    PrepareCastTable(table);
    (void)ImportCastList(page, table, templates, RowList::Release);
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
void BM_ImportAndRender(benchmark::State& state) {
  ImportAndRender(state, MakeCastPage);
}
void BM_ImportAndRenderFullCredits(benchmark::State& state) {
  ImportAndRender(state, MakeFullCreditsPage);
}
void BM_ImportAndRenderListPage(benchmark::State& state) {
  ImportAndRender(state, MakeListPage);
}

BENCHMARK(BM_ImportAndRender)
    ->Arg(1'000)
    ->Arg(3'000)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAndRenderFullCredits)
    ->Arg(1'000)
    ->Arg(3'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAndRenderListPage)
    ->Arg(1'000)
    ->Arg(3'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plevorin
