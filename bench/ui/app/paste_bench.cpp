// Paste to rendered: the main window, shown off screen, imports a generated cast-list page
// offered as the clipboard's HTML, shows its rows in "Paste IMDB here", its records in the grid
// and its wiki text in "Wiki output", and paints.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "bench/import/cast_page.h"
#include "import/text_data_object.h"
#include "lib/superar/array_of_files.h"
#include "platform/application.h"
#include "ui/GradBtn/grad_btn.h"
#include "ui/startup/program_objects.h"

namespace plevorin {
namespace {

void BM_PasteIntoWindow(benchmark::State& state) {
  const auto persons = static_cast<std::int32_t>(state.range(0));
  const std::string page = MakeCastPage(persons);
  auto& form = Application().CreateForm<TForm1>();
  form.ClipboardSource = [&page] { return MakeTextDataObject(std::nullopt, page); };
  form.Show();
  Application().ProcessMessages();
  for (auto _ : state) {
    form.ButtonStart->Click();
    Application().ProcessMessages();
  }
  if (MainTable().count != persons) state.SkipWithError("wrong number of records");
  state.counters["page_MB"] = static_cast<double>(page.size()) / 1e6;
  FreeComponent(&form);
}

BENCHMARK(BM_PasteIntoWindow)
    ->Arg(300)
    ->Arg(3'000)
    ->Arg(30'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace plevorin
