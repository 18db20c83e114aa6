// A timer that fires OnTimer every Interval milliseconds while it is enabled, from the
// message loop.
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/events.h"

namespace plevorin {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // 0 stops the timer.
  [[nodiscard]] int Interval() const { return interval_; }
  void SetInterval(int ms);

  TNotifyEvent OnTimer;

 private:
  struct Impl;
  void Update();

  std::unique_ptr<Impl> impl_;
  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace plevorin
