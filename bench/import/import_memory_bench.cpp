// Peak heap of the converter's path (import and render) for input shapes of about 10 MB that
// stress it, reported as the counter peak_x: the most bytes the heap held beyond the text that
// was handed over, against the size of that text. The time column only says how long each
// shape takes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/import/cast_page.h"
#include "cast/cast_table.h"
#include "import/cast_import.h"
#include "tests/support/heap_count.h"
#include "wiki/wiki_render.h"

namespace plevorin {
namespace {

constexpr std::size_t kSize = 10 << 20;

std::string Repeated(std::string_view piece) {
  std::string text;
  text.reserve(kSize);
  while (text.size() + piece.size() <= kSize) text += piece;
  return text;
}

// About kSize bytes of a generated page of the given layout.
std::string PageOfSize(std::string (*makePage)(std::int32_t)) {
  const std::size_t perPerson = makePage(1'000).size() / 1'000;
  return makePage(static_cast<std::int32_t>(kSize / perPerson));
}

void ImportAndRenderPeak(benchmark::State& state, const std::string& page) {
  const TemplateList templates;
  ArrayOfFiles table;
  double peak = 0;
  for (auto _ : state) {
    PrepareCastTable(table);
    std::string text = page;  // the converter hands its input over
    const std::size_t before = ResetHeapPeak();
    (void)ImportCastList(std::move(text), table, templates, RowList::Release);
    const std::string wiki = RenderWiki(table, templates, QuotedComments::Linked);
    benchmark::DoNotOptimize(wiki.data());
    peak = static_cast<double>(HeapPeakBytes() - before);
  }
  state.counters["peak_x"] = peak / static_cast<double>(page.size());
  state.counters["records"] = table.count;
}

void RegisterShapes() {
  const std::string castTitle = "<tr<td blackcatheader>Cast<</td></tr>";
  const struct {
    const char* name;
    std::string text;
  } shapes[] = {
      {"line_feeds", Repeated("\n")},
      {"carriage_returns", Repeated("\r")},
      {"short_lines", Repeated("a\n")},
      {"no_rows", Repeated("x")},
      {"empty_rows", Repeated("<tr></tr>")},
      {"rows_between_text", Repeated("a<tr</tr>")},
      {"persons_of_the_fewest_bytes",
       castTitle + Repeated("<tr<td<ahref=\"/name\">x</a></td></tr>")},
      {"classic_page", PageOfSize(MakeCastPage)},
      {"full_credits_page", PageOfSize(MakeFullCreditsPage)},
      {"list_page", PageOfSize(MakeListPage)},
  };
  for (const auto& shape : shapes) {
    benchmark::RegisterBenchmark(
        (std::string("BM_ImportAndRenderPeakHeap/") + shape.name).c_str(),
        [text = shape.text](benchmark::State& state) { ImportAndRenderPeak(state, text); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
  }
}

}  // namespace
}  // namespace plevorin

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  plevorin::RegisterShapes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
