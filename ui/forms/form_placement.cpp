#include "ui/forms/form_placement.h"

#include <optional>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "ui/forms/quiet_size.h"

namespace plevorin {
namespace {

constexpr int kHintHidePause = 1'000'000;
constexpr int kWidthMargin = 40;
constexpr int kHeightMargin = 80;
constexpr int kTaskBarHeight = 40;

// The monitor the form belongs on; nothing when none is reported.
std::optional<TMonitor> HomeMonitor(const TScreen& screen) {
  const int count = screen.MonitorCount();
  if (count == 0) return std::nullopt;
  if (count % 2 == 1) return screen.Monitors(count / 2);
  for (int i = 0; i < count; ++i) {
    if (screen.Monitors(i).Primary) return screen.Monitors(i);
  }
  return screen.Monitors(0);
}

}  // namespace

TForm* FirstForm() {
  TApplication& app = Application();
  for (int i = 0; i < app.ComponentCount(); ++i) {
    if (auto* form = dynamic_cast<TForm*>(app.Components(i)); form != nullptr) return form;
  }
  return nullptr;
}

void PrepareFirstForm(bool useMinWidth) {
  if (TForm* form = FirstForm(); form != nullptr) PrepareForm(*form, useMinWidth);
}

void PrepareForm(TForm& form, bool useMinWidth) {
  FitFormToMonitor(form, useMinWidth);
  Application().SetHintHidePause(kHintHidePause);
  form.SetDoubleBuffered(false);
  form.SetAutoScroll(false);
}

void FitFormToMonitor(TForm& form, bool useMinWidth) {
  const TScreen& screen = Screen();
  const std::optional<TMonitor> monitor = HomeMonitor(screen);
  if (!monitor) return;
  int width = monitor->Width;
  const int height = monitor->Height;
  // One desktop four times as wide as high is three 4:3 screens spanned as one.
  if (screen.MonitorCount() == 1 && width * 3 == height * 12) width /= 3;
  form.SetPosition(TPosition::poDesigned);
  const int formWidth = useMinWidth ? form.Constraints().MinWidth() : width - kWidthMargin;
  (void)SetSizeQuiet(form, formWidth, height - kHeightMargin, /*notify=*/true);
  CenterForm(form);
}

void CenterForm(TForm& form) {
  const TScreen& screen = Screen();
  // The classic desktop has its origin at the primary monitor's corner; here that monitor may
  // lie anywhere on the desktop.
  const TMonitor primary = screen.PrimaryMonitor();
  form.SetPosition(TPosition::poDesigned);
  form.SetTop(primary.Top + (screen.Height() - kTaskBarHeight - form.Height()) / 2);
  form.SetLeft(primary.Left + (screen.Width() - form.Width()) / 2);
}

}  // namespace plevorin
