#include "lib/gauge/form_gauge.h"

#include <utility>

#include "lib/gauge/gauge_rules.h"

namespace plevorin {

TFormGauge::TFormGauge(std::unique_ptr<GaugeHost> host) : host_(std::move(host)) {}

TFormGauge::~TFormGauge() {
  // The window's resize handler and the timer's tick call back into this controller.
  view_.reset();
  timer_.reset();
}

void TFormGauge::GaugeInit(std::int64_t firstDelayMs) {
  everyNth_ = 0;
  refreshPeriod_ = kGaugeDefaultRefreshPeriod;
  firstDelay_ = GaugeFirstDelay(firstDelayMs);
  baseColor_ = kGaugeBaseColor;
  GaugeReset();
}

void TFormGauge::GaugeReset() {
  sinceRefresh_ = 0;
  reportCount_ = 0;
  due_ = false;
  dismissed_ = false;
  view_.reset();
  timer_.reset();
  caption_.clear();
  detail_.clear();
  percent_ = 0;
}

void TFormGauge::GaugeReport(std::string_view text, std::string_view detail, std::int32_t percent) {
  const std::int64_t now = host_->NowMs();
  if (reportCount_ == 0 || now - lastMessagePass_ >= kGaugeMessagePeriod) {
    lastMessagePass_ = now;
    host_->ProcessMessages();
  }
  caption_ = text;
  detail_ = detail;
  percent_ = percent;
  ++reportCount_;
  ++sinceRefresh_;
  if (reportCount_ == 1) {
    timer_ = host_->MakeTimer(firstDelay_, [this] { Tick(); });
    stopwatch_ = now;
    return;
  }
  if (GaugeReportRefreshes(everyNth_, refreshPeriod_, sinceRefresh_)) GaugeRefresh();
}

void TFormGauge::GaugeStep(std::string_view text, std::int32_t percent) {
  // The detail is copied first: GaugeReport overwrites the member it would be read from.
  const std::string detail = detail_;
  GaugeReport(text, detail, percent);
}

void TFormGauge::Tick() {
  if (due_) {
    GaugeRefresh();
    return;
  }
  // The first tick only makes the run due; the window comes with the next refresh.
  due_ = true;
  if (refreshPeriod_ > 0) {
    timer_->SetInterval(GaugeTimerPeriod(refreshPeriod_));
  } else {
    timer_->Stop();
  }
}

GaugeFrame TFormGauge::CurrentFrame() {
  const std::int64_t elapsed = host_->NowMs() - stopwatch_;
  GaugeFrame frame;
  frame.caption = caption_;
  frame.detail = detail_;
  frame.percent = percent_;
  frame.reportCount = reportCount_;
  frame.elapsedMs = elapsed;
  frame.estimateMs = GaugeEstimateLeft(elapsed, percent_);
  frame.baseColor = baseColor_;
  frame.fillColor = GaugeColors(baseColor_, percent_).fill;
  return frame;
}

void TFormGauge::GaugeRefresh() {
  if (!due_ || dismissed_ || refreshing_) return;
  if (view_ != nullptr && !view_->Open()) {
    // The user closed the window: the rest of this run goes on without one.
    view_.reset();
    dismissed_ = true;
    return;
  }
  // Showing may resize the window, whose resize handler refreshes again.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{refreshing_};
  refreshing_ = true;
  if (view_ == nullptr) view_ = host_->OpenView([this] { GaugeRefresh(); });
  const GaugeFrame frame = CurrentFrame();
  fillColor_ = frame.fillColor;
  view_->Show(frame);
  sinceRefresh_ = 0;
}

void TFormGauge::GaugeClose() {
  if (view_ != nullptr) {
    if (view_->Open()) host_->ProcessMessages();
    view_.reset();
  }
  timer_.reset();
  GaugeReset();
}

}  // namespace plevorin
