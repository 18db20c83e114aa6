// What the progress controller needs from the window system: a clock, a pass over pending
// messages, a timer and the window itself. The window layer provides the real ones
// (ui/gauge/window_gauge_host.h); tests put a clock and ticks of their own in their place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "lib/support/colors.h"

namespace plevorin {

// Everything one refresh shows.
struct GaugeFrame {
  std::string caption;
  std::string detail;
  std::int32_t percent = 0;
  std::int64_t reportCount = 0;
  std::int64_t elapsedMs = 0;
  std::int64_t estimateMs = 0;
  TColor baseColor = 0;
  TColor fillColor = 0;
};

// A running timer; freeing it stops it for good.
class GaugeTimer {
 public:
  virtual ~GaugeTimer() = default;
  virtual void SetInterval(std::int64_t ms) = 0;
  virtual void Stop() = 0;
};

// The progress window as the controller sees it. Freeing the view frees the window, unless
// the user closed it first.
class GaugeView {
 public:
  virtual ~GaugeView() = default;
  // False once the user has closed the window; nothing may touch it then.
  [[nodiscard]] virtual bool Open() const = 0;
  // Writes the frame into the window and shows it.
  virtual void Show(const GaugeFrame& frame) = 0;
};

class GaugeHost {
 public:
  virtual ~GaugeHost() = default;
  // Milliseconds of a clock that never runs backwards.
  [[nodiscard]] virtual std::int64_t NowMs() = 0;
  // Lets the window system handle what is pending; the timer's ticks arrive here.
  virtual void ProcessMessages() = 0;
  // A timer that calls `tick` every `intervalMs` from the message loop until stopped or freed.
  [[nodiscard]] virtual std::unique_ptr<GaugeTimer> MakeTimer(std::int64_t intervalMs,
                                                              std::function<void()> tick) = 0;
  // Creates the window, not yet shown; `resized` runs after the window re-laid itself out
  // because its size changed.
  [[nodiscard]] virtual std::unique_ptr<GaugeView> OpenView(std::function<void()> resized) = 0;
};

}  // namespace plevorin
