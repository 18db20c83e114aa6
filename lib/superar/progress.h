// What a long table operation reports to, and the control it disables while it runs. The table
// knows only these interfaces; the window layer provides the real progress window and control.
#pragma once

#include <cstdint>
#include <string_view>

namespace plevorin {

// A progress controller. The default one does nothing.
class ProgressGauge {
 public:
  virtual ~ProgressGauge() = default;
  virtual void GaugeInit(std::int64_t firstDelayMs) { (void)firstDelayMs; }
  virtual void SetEveryNth(std::int32_t everyNth) { (void)everyNth; }
  virtual void SetRefreshPeriod(std::int64_t periodMs) { (void)periodMs; }
  virtual void GaugeStep(std::string_view text, std::int32_t percent) {
    (void)text;
    (void)percent;
  }
  virtual void GaugeClose() {}
};

// A control whose enabled state can be read and set.
class BusyControl {
 public:
  virtual ~BusyControl() = default;
  [[nodiscard]] virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace plevorin
