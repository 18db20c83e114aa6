// Speed of the searches the import leans on: a case-insensitive scan of a large page, a walk
// over its table rows, a replacement of one byte all over a text, and the split into lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/text/find_between.h"
#include "lib/text/lines.h"
#include "lib/text/replace.h"
#include "lib/text/search.h"

namespace plevorin {
namespace {

constexpr std::size_t kPageBytes = 10 * 1024 * 1024;

// A page of table rows in the shape of a copied cast list, about `bytes` long.
std::string MakePage(std::size_t bytes, std::size_t& rows) {
  const std::string row =
      "<tr class=\"odd\"><td class=\"primary_photo\"><a href=\"/name/nm0000001/?ref_=tt\">"
      "<img alt=\"Anna Name\" src=\"x.jpg\"></a></td><td><a href=\"/name/nm0000001/\"> Anna "
      "Name\n</a></td><td class=\"ellipsis\"> ... </td><td class=\"character\">Nurse / Neighbour "
      "(uncredited)</td></tr>\n";
  std::string page = "<html><body><table class=\"cast_list\">\n";
  rows = 0;
  while (page.size() + row.size() < bytes) {
    page += row;
    ++rows;
  }
  return page;
}

void BM_PosCaseIgnoringCase(benchmark::State& state) {
  std::size_t rows = 0;
  std::string page = MakePage(kPageBytes, rows);
  page += "The Needle";
  const auto expected = static_cast<std::int32_t>(page.size() - 5);
  for (auto _ : state) {
    const std::int32_t found = PosCase("NEEDLE", page);
    if (found != expected) state.SkipWithError("PosCase found the wrong place");
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_PosCaseIgnoringCase)->Unit(benchmark::kMillisecond);

void BM_FindBetweenRowWalk(benchmark::State& state) {
  std::size_t rows = 0;
  const std::string page = MakePage(kPageBytes, rows);
  constexpr std::size_t kWalked = 10'000;
  std::size_t scanned = 0;
  for (auto _ : state) {
    std::string_view rest = page;
    std::size_t found = 0;
    std::int32_t position = 0;
    std::int32_t length = 0;
    while (found < kWalked &&
           FindBetween("<tr", "</tr>", rest, between::kSimple, position, length)) {
      rest.remove_prefix(static_cast<std::size_t>(position - 1 + length));
      ++found;
    }
    if (found != std::min(kWalked, rows)) state.SkipWithError("the walk missed rows");
    scanned += page.size() - rest.size();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(scanned));
  state.counters["rows"] = static_cast<double>(std::min(kWalked, rows));
}
BENCHMARK(BM_FindBetweenRowWalk)->Unit(benchmark::kMillisecond);

// Sparse: line breaks widened to CR LF; dense: every space spelled as an entity.
void BM_ReplaceAllOneByte(benchmark::State& state, const char* search, const char* replacement) {
  std::size_t rows = 0;
  const std::string text = MakePage(1024 * 1024, rows);
  const auto hits = static_cast<std::size_t>(std::count(text.begin(), text.end(), search[0]));
  const std::size_t grown = hits * (std::string_view(replacement).size() - 1);
  for (auto _ : state) {
    const std::string replaced = ReplaceAll(search, replacement, text);
    if (replaced.size() != text.size() + grown) state.SkipWithError("wrong replacement");
    benchmark::DoNotOptimize(replaced.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["replaced"] = static_cast<double>(hits);
}
BENCHMARK_CAPTURE(BM_ReplaceAllOneByte, sparse, "\n", "\r\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceAllOneByte, dense, " ", "&#32;")->Unit(benchmark::kMillisecond);

// A page with its line feeds as they are, and the same page with every line ending in a carriage
// return alone, as older Mac tools write it.
void BM_SplitLines(benchmark::State& state, char lineBreak) {
  std::size_t rows = 0;
  std::string text = MakePage(1024 * 1024, rows);
  std::replace(text.begin(), text.end(), '\n', lineBreak);
  const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), lineBreak));
  for (auto _ : state) {
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() != breaks) state.SkipWithError("wrong number of lines");
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["lines"] = static_cast<double>(breaks);
}
BENCHMARK_CAPTURE(BM_SplitLines, line_feeds, '\n')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SplitLines, carriage_returns, '\r')->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plevorin
