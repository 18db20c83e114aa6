/*
 * Wraps a QTimer hidden behind Impl. Every change to the enabled state or the interval goes
 * through Update, which restarts the timer from scratch. Timeouts call OnTimer, and an exception
 * that escapes it is shown through the application instead of reaching Qt's event loop.
 */
#include "platform/timer.h"

#include <QTimer>
#include <exception>

#include "platform/application.h"

namespace plevorin {

struct TTimer::Impl {
  QTimer timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), impl_(std::make_unique<Impl>()) {
  // The QTimer is the connection's context, so the connection ends when Impl is destroyed with the
  // TTimer.
  QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer, [this] {
    if (!OnTimer) return;
    try {
      OnTimer(this);
    } catch (const std::exception& e) {
      Application().ShowException(e);
    }
  });
  // Starts a new timer at once with the defaults: enabled, every 1000 ms.
  Update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(int ms) {
  if (ms < 0 || ms == interval_) return;
  interval_ = ms;
  Update();
}

void TTimer::Update() {
  // Stopping first means any change restarts a full interval, and an interval of 0 leaves the
  // timer stopped.
  impl_->timer.stop();
  if (enabled_ && interval_ > 0) impl_->timer.start(interval_);
}

}  // namespace plevorin
