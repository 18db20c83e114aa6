// TFormGauge: the progress controller. A loop reports a text and a percentage; by time, the
// controller shows and refreshes a small window with them, an estimate of the time left and
// the number of reports. Runs shorter than the first delay plus one tick never show it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lib/gauge/gauge_host.h"
#include "lib/gauge/gauge_rules.h"
#include "lib/superar/progress.h"

namespace plevorin {

class TFormGauge : public ProgressGauge {
 public:
  // The controller works through `host` (not null) and owns it.
  explicit TFormGauge(std::unique_ptr<GaugeHost> host);
  ~TFormGauge() override;
  TFormGauge(const TFormGauge&) = delete;
  TFormGauge& operator=(const TFormGauge&) = delete;

  // Defaults (everyNth 0, refreshPeriod 250, the base colour, firstDelay at least 20), then
  // GaugeReset.
  void GaugeInit(std::int64_t firstDelayMs) override;
  void SetEveryNth(std::int32_t everyNth) override { everyNth_ = everyNth; }
  // Positive: refreshes come from the timer, at most every max(period, 50) ms; 0 or less:
  // from the reports (see GaugeReportRefreshes).
  void SetRefreshPeriod(std::int64_t periodMs) override { refreshPeriod_ = periodMs; }
  void SetBaseColor(TColor color) { baseColor_ = color; }

  // Lets pending messages run (the first report of a run always, later ones when
  // kGaugeMessagePeriod has passed since the last pass), then records the report. The first
  // report of a run starts the timer (after firstDelay it makes the run due) and the stopwatch;
  // later ones may refresh. Never fails; a percentage outside 0..100 is shown as it is.
  void GaugeReport(std::string_view text, std::string_view detail, std::int32_t percent);
  // GaugeReport with the current detail.
  void GaugeStep(std::string_view text, std::int32_t percent) override;
  // Once due: creates the window when there is none, then writes the last report into it and
  // shows it. A window that the user closed during the run stays closed until the next run.
  void GaugeRefresh();
  // Lets pending messages run while the window exists, frees window and timer, then
  // GaugeReset.
  void GaugeClose() override;
  // Counters, texts, percentage and `due` to zero; a timer or window still held is freed, so a
  // new run starts clean even when the last one was never closed.
  void GaugeReset();

  [[nodiscard]] std::int32_t SinceRefresh() const { return sinceRefresh_; }
  [[nodiscard]] std::int64_t ReportCount() const { return reportCount_; }
  [[nodiscard]] bool Due() const { return due_; }
  [[nodiscard]] std::int64_t FirstDelay() const { return firstDelay_; }
  [[nodiscard]] std::int32_t EveryNth() const { return everyNth_; }
  [[nodiscard]] std::int64_t RefreshPeriod() const { return refreshPeriod_; }
  [[nodiscard]] std::int32_t Percent() const { return percent_; }
  [[nodiscard]] const std::string& Caption() const { return caption_; }
  [[nodiscard]] const std::string& Detail() const { return detail_; }
  [[nodiscard]] TColor BaseColor() const { return baseColor_; }
  [[nodiscard]] TColor FillColor() const { return fillColor_; }
  [[nodiscard]] bool HasTimer() const { return timer_ != nullptr; }
  // True while the controller holds a window the user has not closed.
  [[nodiscard]] bool HasWindow() const { return view_ != nullptr && view_->Open(); }
  // The frame that the next refresh would show.
  [[nodiscard]] GaugeFrame CurrentFrame();

 private:
  void Tick();

  std::unique_ptr<GaugeHost> host_;
  std::int32_t sinceRefresh_ = 0;
  std::int64_t reportCount_ = 0;
  bool due_ = false;
  std::int64_t firstDelay_ = 20;
  std::unique_ptr<GaugeTimer> timer_;
  std::int64_t stopwatch_ = 0;
  std::int64_t lastMessagePass_ = 0;
  std::int32_t percent_ = 0;
  std::string caption_;
  std::string detail_;
  std::int32_t everyNth_ = 0;
  std::int64_t refreshPeriod_ = 250;
  TColor baseColor_ = kGaugeBaseColor;
  TColor fillColor_ = 0;
  std::unique_ptr<GaugeView> view_;
  // The user closed the window of this run.
  bool dismissed_ = false;
  bool refreshing_ = false;
};

}  // namespace plevorin
