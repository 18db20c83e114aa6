// The progress controller on the window layer: TGaugeWindow as its window, a window-system
// timer, the application's message loop and a steady clock. Tests derive from WindowGaugeHost
// to put a clock and timer ticks of their own in place while keeping the real window.
#pragma once

#include <memory>

#include "lib/gauge/form_gauge.h"
#include "lib/gauge/gauge_host.h"

namespace plevorin {

class WindowGaugeHost : public GaugeHost {
 public:
  [[nodiscard]] std::int64_t NowMs() override;
  void ProcessMessages() override;
  [[nodiscard]] std::unique_ptr<GaugeTimer> MakeTimer(std::int64_t intervalMs,
                                                      std::function<void()> tick) override;
  // A TGaugeWindow, made by the application and prepared for the controller; the view learns
  // when the user closes the window (it is then freed) and never touches it afterwards.
  [[nodiscard]] std::unique_ptr<GaugeView> OpenView(std::function<void()> resized) override;
};

// A controller that shows TGaugeWindow: what a record table's gauge should be.
[[nodiscard]] std::unique_ptr<TFormGauge> MakeWindowGauge();

// The program's own controller, which the start-up prepares (nothing reports to it here).
[[nodiscard]] TFormGauge& ProgramGauge();

}  // namespace plevorin
