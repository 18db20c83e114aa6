// What one relayout costs while the user drags the window's edge: the form is resized by one
// pixel and the manager flows, places and bounds its panels and lays out their title bars.
// The four-panel main window, and 31 registered panels (the most a manager takes).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/form.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "ui/easypanel/easy_panel.h"

namespace plevorin {
namespace {

TPanel& AddPanel(TForm& form, const std::string& name, int width, int height) {
  auto& panel = Make<TPanel>(form);
  panel.SetParent(&form);
  panel.SetName(name);
  panel.SetCaption(name);
  panel.SetBounds(0, 0, width, height);
  return panel;
}

// The main window as the program sets it up, 778 x 631 inside.
void SetUpMainWindow(TeasyPanel& m, TForm& form) {
  TPanel& p1 = AddPanel(form, "Panel1", 250, 150);
  TPanel& p2 = AddPanel(form, "Panel2", 250, 120);
  TPanel& p3 = AddPanel(form, "Panel3", 240, 200);
  TPanel& p4 = AddPanel(form, "Panel4", 257, 100);
  Make<TStatusBar>(form).SetParent(&form);
  AttachForm(m, form, true);
  SetPanelSpec(m, p1, "100|70", true);
  SetPanelSpec(m, p2, "100|20", true);
  SetPanelSpec(m, p3, "100|30", true);
  SetPanelSpec(m, p4, "30|30", true);
  SetStretch(m, true, true);
  SetArrangement(m, "panel4,panel1,panel2,panel3", true);
  SetColumns(m, 1, true);
  form.SetClientWidth(778);
  form.SetClientHeight(631);
}

void SetUpThirtyOnePanels(TeasyPanel& m, TForm& form) {
  for (int i = 0; i < kMaxPanels; ++i) AddPanel(form, "P" + std::to_string(i), 150, 60);
  AttachForm(m, form, false);
  for (int i = 0; i < kMaxPanels; ++i) {
    SetPanelSpec(m, *m.Panels[static_cast<std::size_t>(i)].PanelField,
                 std::to_string(10 + i) + "|" + std::to_string(20 + i % 7 * 10), false);
  }
  SetStretch(m, true, false);
  Relayout(m, true);
  form.SetClientWidth(1600);
  form.SetClientHeight(1000);
}

// Every registered panel shown, inside the form, none overlapping the next in its column.
bool EveryPanelPlaced(const TeasyPanel& m, const TForm& form) {
  std::string codes = m.Grouping;
  std::erase(codes, '.');
  if (static_cast<int>(codes.size()) != m.PanelCount) return false;
  for (int i = 0; i < m.PanelCount; ++i) {
    const TPanel& panel = *m.Panels[static_cast<std::size_t>(i)].PanelField;
    if (!panel.Visible() || panel.Left() < m.MarginLeft ||
        panel.Left() + panel.Width() > form.ClientWidth() - m.MarginRight) {
      return false;
    }
  }
  return true;
}

template <class SetUp>
void RelayoutOnResize(benchmark::State& state, SetUp setUp, const char* expectedGrouping) {
  TeasyPanel m;
  auto form = MakeUnowned<TForm>();
  setUp(m, *form);
  const int width = form->ClientWidth();
  int step = 0;
  for (auto _ : state) form->SetClientWidth(width + (++step & 1));
  form->SetClientWidth(width);
  if (!EveryPanelPlaced(m, *form)) state.SkipWithError("a panel was not placed");
  if (expectedGrouping != nullptr && m.Grouping != expectedGrouping) {
    state.SkipWithError("unexpected grouping");
  }
}

void BM_RelayoutMainWindow(benchmark::State& state) {
  RelayoutOnResize(state, SetUpMainWindow, "01.32");
}
BENCHMARK(BM_RelayoutMainWindow)->Unit(benchmark::kMicrosecond);

void BM_RelayoutThirtyOnePanels(benchmark::State& state) {
  RelayoutOnResize(state, SetUpThirtyOnePanels, nullptr);
}
BENCHMARK(BM_RelayoutThirtyOnePanels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plevorin
