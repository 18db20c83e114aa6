/*
 * Drives TFormGauge, a progress controller, through a fake window system. FakeHost hands out a
 * FakeTimer and a FakeView, and all three record what happened in a shared World that each test
 * reads. Tick moves the clock and calls the timer callback, so tests choose exactly when the
 * controller gets its timer events. A run begins with GaugeInit, takes reports through GaugeReport
 * or GaugeStep, and ends with GaugeClose or the next GaugeInit. The tests pin when a timer starts,
 * when the window opens, when frames are shown and when messages are let run.
 */
#include "lib/gauge/form_gauge.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lib/gauge/gauge_rules.h"

namespace plevorin {
namespace {

// What the fake window system saw; the host, its timers and views write here, the test reads.
struct World {
  // Milliseconds the controller reads through NowMs; tests move it by hand.
  std::int64_t now = 0;
  int messagePasses = 0;
  // Counts of timers and views alive, raised by constructors and lowered by destructors, so a test
  // sees whether the controller freed them.
  int liveTimers = 0;
  int liveViews = 0;
  int viewsOpened = 0;
  bool timerRunning = false;
  std::int64_t timerInterval = 0;
  // The callback handed to MakeTimer; Tick calls it only while timerRunning is set.
  std::function<void()> tick;
  std::function<void()> resized;
  bool userClosed = false;
  std::vector<GaugeFrame> shown;
};

class FakeTimer : public GaugeTimer {
 public:
  explicit FakeTimer(World& world) : world_(world) { ++world_.liveTimers; }
  ~FakeTimer() override {
    --world_.liveTimers;
    world_.timerRunning = false;
    // Clearing the callback and the running flag makes any later Tick a no-op once the controller
    // drops its timer.
    world_.tick = nullptr;
  }
  void SetInterval(std::int64_t ms) override { world_.timerInterval = ms; }
  void Stop() override { world_.timerRunning = false; }

 private:
  World& world_;
};

class FakeView : public GaugeView {
 public:
  explicit FakeView(World& world) : world_(world) {
    ++world_.liveViews;
    ++world_.viewsOpened;
    // Each new view starts open, so a user close in one run does not carry into the next.
    world_.userClosed = false;
  }
  ~FakeView() override { --world_.liveViews; }
  [[nodiscard]] bool Open() const override { return !world_.userClosed; }
  void Show(const GaugeFrame& frame) override {
    EXPECT_FALSE(world_.userClosed) << "a closed window was shown";
    world_.shown.push_back(frame);
  }

 private:
  World& world_;
};

class FakeHost : public GaugeHost {
 public:
  explicit FakeHost(World& world) : world_(world) {}
  std::int64_t NowMs() override { return world_.now; }
  void ProcessMessages() override { ++world_.messagePasses; }
  std::unique_ptr<GaugeTimer> MakeTimer(std::int64_t intervalMs,
                                        std::function<void()> tick) override {
    world_.timerInterval = intervalMs;
    world_.timerRunning = true;
    world_.tick = std::move(tick);
    return std::make_unique<FakeTimer>(world_);
  }
  std::unique_ptr<GaugeView> OpenView(std::function<void()> resized) override {
    world_.resized = std::move(resized);
    return std::make_unique<FakeView>(world_);
  }

 private:
  World& world_;
};

class FormGaugeTest : public testing::Test {
 protected:
  // One tick of the timer, `ms` after the last moment, when it is running.
  void Tick(std::int64_t ms) {
    world_.now += ms;
    if (world_.timerRunning && world_.tick) world_.tick();
  }
  // GaugeInit and the settings of the record table's sort.
  void StartSort() {
    gauge_.GaugeInit(1000);
    gauge_.SetEveryNth(0);
    gauge_.SetRefreshPeriod(1000);
  }

  World world_;
  // Declared after world_, so the host it holds refers to a World that is already constructed.
  TFormGauge gauge_{std::make_unique<FakeHost>(world_)};
};

TEST_F(FormGaugeTest, InitSetsTheDefaultsAndClampsTheFirstDelay) {
  gauge_.SetEveryNth(7);
  gauge_.SetRefreshPeriod(3);
  gauge_.SetBaseColor(clRed);
  gauge_.GaugeInit(5);
  // A first delay of 5 is raised to 20, and the earlier every-nth, period and colour settings are
  // reset.
  EXPECT_EQ(gauge_.FirstDelay(), 20);
  EXPECT_EQ(gauge_.EveryNth(), 0);
  EXPECT_EQ(gauge_.RefreshPeriod(), 250);
  EXPECT_EQ(gauge_.BaseColor(), kGaugeBaseColor);
  EXPECT_EQ(gauge_.ReportCount(), 0);
  EXPECT_FALSE(gauge_.Due());
  EXPECT_FALSE(gauge_.HasTimer());
}

TEST_F(FormGaugeTest, FirstReportStartsTheTimerAndNothingElse) {
  StartSort();
  world_.now = 500;
  gauge_.GaugeReport("Sorting...", "detail", 3);
  EXPECT_TRUE(gauge_.HasTimer());
  EXPECT_EQ(world_.timerInterval, 1000);
  EXPECT_EQ(gauge_.ReportCount(), 1);
  EXPECT_EQ(gauge_.SinceRefresh(), 1);
  EXPECT_EQ(gauge_.Caption(), "Sorting...");
  EXPECT_EQ(gauge_.Detail(), "detail");
  EXPECT_EQ(gauge_.Percent(), 3);
  EXPECT_EQ(world_.viewsOpened, 0);
  EXPECT_EQ(world_.messagePasses, 1);
}

TEST_F(FormGaugeTest, FirstTickMakesTheRunDueWithoutRefreshing) {
  struct Row {
    const char* name;
    std::int64_t period;
    bool keepsRunning;
    std::int64_t interval;
  };
  const Row rows[] = {
      {"a period of 10 gives a timer of 50", 10, true, 50},
      {"a period of 1000 stays", 1000, true, 1000},
      {"no period stops the timer", 0, false, 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    gauge_.GaugeInit(20);
    gauge_.SetRefreshPeriod(row.period);
    gauge_.GaugeStep("x", 0);
    Tick(20);
    EXPECT_TRUE(gauge_.Due());
    EXPECT_EQ(world_.timerRunning, row.keepsRunning);
    // After the first tick the interval becomes the refresh period, raised to at least 50. With no
    // period the timer stops and keeps its first interval, the 20 ms first delay.
    EXPECT_EQ(world_.timerInterval, row.interval);
    EXPECT_EQ(world_.viewsOpened, 0);
    // Each row reuses the fixture, so GaugeClose here and GaugeInit at the top keep the rows
    // apart.
    gauge_.GaugeClose();
  }
}

TEST_F(FormGaugeTest, ARunWithinTwoSecondsShowsNothingAndLeavesNoTimer) {
  StartSort();
  // 1.5 seconds of reports; the first tick at one second makes the run due, and the window
  // would come only with the second tick.
  for (int i = 0; i <= 150; ++i) {
    gauge_.GaugeStep("Sorting...", i * 100 / 150);
    world_.now += 10;
    // Tick(0) fires the timer without moving the clock. This single tick makes the run due, and no
    // second tick comes before GaugeClose.
    if (i == 99) Tick(0);
  }
  gauge_.GaugeClose();
  EXPECT_EQ(world_.viewsOpened, 0);
  EXPECT_EQ(world_.liveTimers, 0);
  EXPECT_FALSE(gauge_.HasTimer());
  EXPECT_EQ(gauge_.ReportCount(), 0);
  // No window existed, so closing let no extra messages run: one pass per report.
  EXPECT_EQ(world_.messagePasses, 151);
}

TEST_F(FormGaugeTest, TheSecondTickShowsTheWindowAndLaterTicksRefreshIt) {
  StartSort();
  gauge_.GaugeStep("Sorting...", 0);
  Tick(1000);
  gauge_.GaugeStep("Sorting...", 40);
  EXPECT_EQ(world_.viewsOpened, 0) << "reports refresh only through the timer";
  Tick(1000);
  ASSERT_EQ(world_.shown.size(), 1U);
  EXPECT_EQ(world_.shown.back().percent, 40);
  // The frame carries the time since the run began, 1000 + 1000 ms, and both reports so far.
  EXPECT_EQ(world_.shown.back().elapsedMs, 2000);
  EXPECT_EQ(world_.shown.back().reportCount, 2);
  EXPECT_EQ(gauge_.SinceRefresh(), 0);
  gauge_.GaugeStep("Sorting...", 60);
  Tick(1000);
  ASSERT_EQ(world_.shown.size(), 2U);
  EXPECT_EQ(world_.viewsOpened, 1);
  EXPECT_EQ(world_.shown.back().percent, 60);
  const int passes = world_.messagePasses;
  gauge_.GaugeClose();
  // With a window open, closing lets messages run once more.
  EXPECT_EQ(world_.messagePasses, passes + 1);
  EXPECT_EQ(world_.liveViews, 0);
  EXPECT_EQ(world_.liveTimers, 0);
}

TEST_F(FormGaugeTest, ReportsRefreshByEveryNthOnceDue) {
  gauge_.GaugeInit(20);
  gauge_.SetEveryNth(3);
  gauge_.SetRefreshPeriod(0);
  gauge_.GaugeStep("x", 1);
  gauge_.GaugeStep("x", 2);
  gauge_.GaugeStep("x", 3);
  EXPECT_TRUE(world_.shown.empty()) << "not due before the first tick";
  Tick(20);
  // The count runs on from the reports before the run was due, so the next report refreshes.
  for (int p = 4; p <= 9; ++p) gauge_.GaugeStep("x", p);
  ASSERT_EQ(world_.shown.size(), 2U);
  EXPECT_EQ(world_.shown[0].percent, 4);
  EXPECT_EQ(world_.shown[1].percent, 7);
  // Refreshes come at the 4th and 7th reports, so the 8th and 9th leave two since the last
  // refresh.
  EXPECT_EQ(gauge_.SinceRefresh(), 2);
}

TEST_F(FormGaugeTest, EstimateAndColoursOfTheShownFrame) {
  gauge_.GaugeInit(20);
  gauge_.SetRefreshPeriod(0);
  gauge_.GaugeReport("Sorting...", "c:\\data\\file.txt", 0);
  Tick(20);
  gauge_.GaugeStep("Sorting...", 0);
  ASSERT_EQ(world_.shown.size(), 1U);
  // At 0 % the estimate is one day in milliseconds.
  EXPECT_EQ(world_.shown[0].estimateMs, 86'400'000);
  EXPECT_EQ(world_.shown[0].detail, "c:\\data\\file.txt");
  EXPECT_EQ(gauge_.FillColor(), Lighten(kGaugeBaseColor, 0));

  // Minus 20 because the first tick already moved the clock, so elapsed is exactly 10 seconds;
  // half done in 10 s leaves 10 s.
  world_.now += 10'000 - 20;
  gauge_.GaugeStep("Sorting...", 50);
  EXPECT_EQ(world_.shown.back().elapsedMs, 10'000);
  EXPECT_EQ(world_.shown.back().estimateMs, 10'000);
  // The fill colour lightens with progress, by 7 at 50 %.
  EXPECT_EQ(gauge_.FillColor(), Lighten(kGaugeBaseColor, 7));

  gauge_.GaugeStep("Sorting...", 100);
  EXPECT_EQ(world_.shown.back().estimateMs, 0);
}

TEST_F(FormGaugeTest, AWindowClosedByTheUserStaysClosedUntilTheNextRun) {
  gauge_.GaugeInit(20);
  gauge_.SetRefreshPeriod(100);
  gauge_.GaugeStep("x", 1);
  Tick(20);
  Tick(100);
  ASSERT_EQ(world_.shown.size(), 1U);
  world_.userClosed = true;
  EXPECT_FALSE(gauge_.HasWindow());
  // Once the view reports closed, the controller destroys it, and neither ticks nor reports open
  // another in this run.
  Tick(100);
  gauge_.GaugeStep("x", 50);
  Tick(100);
  EXPECT_EQ(world_.shown.size(), 1U);
  EXPECT_EQ(world_.viewsOpened, 1);
  EXPECT_EQ(world_.liveViews, 0) << "the controller let go of the closed window";
  const int passes = world_.messagePasses;
  gauge_.GaugeClose();
  EXPECT_EQ(world_.messagePasses, passes) << "nothing waits for a window that is gone";

  gauge_.GaugeInit(20);
  gauge_.SetRefreshPeriod(100);
  gauge_.GaugeStep("x", 1);
  Tick(20);
  Tick(100);
  EXPECT_EQ(world_.viewsOpened, 2);
  EXPECT_EQ(world_.shown.size(), 2U);
}

TEST_F(FormGaugeTest, AResizeOfTheWindowRefreshesAtOnce) {
  gauge_.GaugeInit(20);
  gauge_.SetRefreshPeriod(100);
  gauge_.GaugeStep("x", 1);
  Tick(20);
  Tick(100);
  ASSERT_TRUE(world_.resized);
  gauge_.GaugeStep("x", 30);
  // Calling the resize callback shows a frame at once, with the percent from the last report.
  world_.resized();
  ASSERT_EQ(world_.shown.size(), 2U);
  EXPECT_EQ(world_.shown.back().percent, 30);
}

TEST_F(FormGaugeTest, ResetFreesWhatAnUnclosedRunLeftBehind) {
  gauge_.GaugeInit(20);
  gauge_.SetRefreshPeriod(100);
  gauge_.GaugeStep("x", 1);
  Tick(20);
  Tick(100);
  ASSERT_EQ(world_.liveViews, 1);
  gauge_.GaugeInit(20);  // a new run without GaugeClose
  // A new GaugeInit destroys the view and timer left by the unclosed run and clears its texts.
  EXPECT_EQ(world_.liveViews, 0);
  EXPECT_EQ(world_.liveTimers, 0);
  EXPECT_EQ(gauge_.Caption(), "");
  EXPECT_EQ(gauge_.Percent(), 0);
  gauge_.GaugeStep("y", 2);
  EXPECT_EQ(world_.liveTimers, 1) << "the first report of the new run starts a new timer";
}

TEST_F(FormGaugeTest, QuickReportsShareOneMessagePass) {
  gauge_.GaugeInit(1000);
  for (int i = 0; i < 100; ++i) gauge_.GaugeStep("x", i);
  EXPECT_EQ(world_.messagePasses, 1);
  // Later reports let messages run only once kGaugeMessagePeriod has passed since the last pass.
  // One millisecond short adds none; the full period adds one.
  world_.now += kGaugeMessagePeriod - 1;
  gauge_.GaugeStep("x", 1);
  EXPECT_EQ(world_.messagePasses, 1);
  world_.now += 1;
  gauge_.GaugeStep("x", 1);
  EXPECT_EQ(world_.messagePasses, 2);
  gauge_.GaugeInit(1000);
  gauge_.GaugeStep("x", 0);
  EXPECT_EQ(world_.messagePasses, 3) << "the first report of a run always lets messages run";
}

TEST_F(FormGaugeTest, StepKeepsTheLastDetail) {
  gauge_.GaugeInit(20);
  gauge_.GaugeReport("a", "the detail", 1);
  gauge_.GaugeStep("b", 2);
  EXPECT_EQ(gauge_.Caption(), "b");
  // GaugeStep replaces the caption and leaves the detail of the last GaugeReport.
  EXPECT_EQ(gauge_.Detail(), "the detail");
}

}  // namespace
}  // namespace plevorin
