/*
 * Drives TFormGauge with the real gauge window but a simulated clock and timer, to check when the
 * window opens, what it shows and when it closes. SteppedHost adds msPerClockRead to its clock on
 * each read and keeps one timer slot. Advance moves the clock and fires that timer when due, and
 * each message pass first calls Advance(0). The fixture owns the gauge, which owns the host, so
 * host_ is valid only while gauge_ lives.
 */
#include "ui/gauge/window_gauge_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "tests/support/picture_output.h"
#include "ui/GPanel/gpanel.h"
#include "ui/gauge/gauge_window.h"

namespace plevorin {
namespace {

// The real window and message loop with a clock and timer ticks that the test drives: each
// reading of the clock may take simulated time, and a timer fires in a message pass (or when
// the test lets time pass) once its moment has come.
class SteppedHost : public WindowGaugeHost {
 public:
  // The single timer slot: alive while a ManualTimer exists, running until Stop, with next holding
  // the clock time of the coming tick.
  struct Timer {
    bool alive = false;
    bool running = false;
    std::int64_t interval = 0;
    std::int64_t next = 0;
    std::function<void()> tick;
  };

  // Clock in milliseconds; each NowMs read adds msPerClockRead, so a run takes simulated time even
  // without Advance.
  std::int64_t now = 1'000'000;
  std::int64_t msPerClockRead = 0;
  int viewsOpened = 0;
  Timer timer;

  std::int64_t NowMs() override { return now += msPerClockRead; }
  void ProcessMessages() override {
    // A due timer ticks in every message pass, before the real messages run.
    Advance(0);
    WindowGaugeHost::ProcessMessages();
  }
  std::unique_ptr<GaugeTimer> MakeTimer(std::int64_t intervalMs,
                                        std::function<void()> tick) override {
    // A new timer replaces whatever was in the slot, and its first tick is one interval from now.
    timer = Timer{true, true, intervalMs, now + intervalMs, std::move(tick)};
    return std::make_unique<ManualTimer>(timer, now);
  }
  std::unique_ptr<GaugeView> OpenView(std::function<void()> resized) override {
    ++viewsOpened;
    return WindowGaugeHost::OpenView(std::move(resized));
  }
  // Lets `ms` pass; a timer whose moment came ticks once.
  void Advance(std::int64_t ms) {
    now += ms;
    // Fires at most once even if several intervals passed, and the next tick counts from the
    // current time. At interval 1000, Advance(2500) from the due time ticks once and schedules now
    // + 1000.
    if (timer.alive && timer.running && now >= timer.next) {
      timer.next = now + timer.interval;
      timer.tick();
    }
  }

 private:
  class ManualTimer : public GaugeTimer {
   public:
    // Both members refer into the host, so the host must outlive the timer.
    ManualTimer(Timer& timer, const std::int64_t& now) : timer_(timer), now_(now) {}
    // Destroying the timer empties the slot, which the tests read as alive being false.
    ~ManualTimer() override { timer_ = Timer{}; }
    void SetInterval(std::int64_t ms) override {
      timer_.interval = ms;
      timer_.next = now_ + ms;
    }
    void Stop() override { timer_.running = false; }

   private:
    Timer& timer_;
    const std::int64_t& now_;
  };
};

// The progress window of the application, if there is one.
TGaugeWindow* OpenGaugeWindow() {
  TApplication& app = Application();
  // Returns the first TGaugeWindow among the application's components, or nullptr.
  for (int i = 0; i < app.ComponentCount(); ++i) {
    if (auto* w = dynamic_cast<TGaugeWindow*>(app.Components(i)); w != nullptr) return w;
  }
  return nullptr;
}

class WindowGaugeTest : public testing::Test {
 protected:
  WindowGaugeTest() {
    auto host = std::make_unique<SteppedHost>();
    host_ = host.get();
    gauge_ = std::make_unique<TFormGauge>(std::move(host));
  }
  // Destroys the gauge explicitly, and with it the host that host_ points to.
  ~WindowGaugeTest() override { gauge_.reset(); }

  // A run with the sort's settings that is due and shows its window at `percent`.
  TGaugeWindow& ShowAt(std::int32_t percent) {
    // Reports 0, lets 1000 ms pass, reports `percent`, then lets another 1000 pass, so the window
    // is due and shows 2 seconds into the run.
    gauge_->GaugeInit(1000);
    gauge_->SetRefreshPeriod(1000);
    gauge_->GaugeStep("Sorting...", 0);
    host_->Advance(1000);
    gauge_->GaugeStep("Sorting...", percent);
    host_->Advance(1000);
    TGaugeWindow* w = OpenGaugeWindow();
    if (w == nullptr) throw std::logic_error("the window did not open");
    return *w;
  }
  void SavePicture(TGaugeWindow& w, const std::string& name) {
    TBitmap picture(w.Width(), w.Height());
    w.PaintTo(picture.Canvas(), 0, 0);
    SaveTestPicture(picture, name);
  }

  SteppedHost* host_ = nullptr;
  std::unique_ptr<TFormGauge> gauge_;
};

TEST_F(WindowGaugeTest, ARunUnderTwoSecondsLeavesNoWindowAndNoTimer) {
  gauge_->GaugeInit(1000);
  gauge_->SetRefreshPeriod(1000);
  host_->msPerClockRead = 10;
  // At 10 ms per clock read, the 150 reports stay under the two seconds. Due is true, yet no
  // window opens and the close leaves no timer.
  for (int i = 0; i < 150; ++i) gauge_->GaugeStep("Sorting...", i * 100 / 150);
  EXPECT_TRUE(gauge_->Due());
  EXPECT_EQ(OpenGaugeWindow(), nullptr);
  gauge_->GaugeClose();
  EXPECT_EQ(host_->viewsOpened, 0);
  EXPECT_FALSE(gauge_->HasTimer());
  EXPECT_FALSE(host_->timer.alive);
}

TEST_F(WindowGaugeTest, ZeroPercentShowsAnEmptyFillAndAnEstimateOfOneDay) {
  TGaugeWindow& w = ShowAt(0);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Label1->Caption(), "Sorting...");
  EXPECT_EQ(w.Label2->Caption(), "0%");
  // At 0 percent the fill is only its 2-pixel border, its inner panel is 2 wider, and with no
  // progress the estimate is one day.
  EXPECT_EQ(w.Panel1->Width(), 2);
  EXPECT_EQ(w.GPanel1->Width(), 4);
  EXPECT_EQ(w.StatusBar1->Panels().Items(0).Text(), "2");
  EXPECT_EQ(w.StatusBar1->Panels().Items(1).Text(), "0:0:00:02");
  EXPECT_EQ(w.StatusBar1->Panels().Items(2).Text(), "ETA: 1:0:00:00");
  EXPECT_EQ(w.Height(), 120);
  SavePicture(w, "gauge_window_0");
}

TEST_F(WindowGaugeTest, HalfWayAfterTenSecondsLeavesTenSeconds) {
  TGaugeWindow& w = ShowAt(10);
  // Half the work done in 10 s leaves an estimated 10 s more. The fill is 440 / 2 + 2 = 222.
  host_->Advance(7000);
  gauge_->GaugeStep("Sorting...", 50);
  host_->Advance(1000);  // ten seconds after the first report, the timer refreshes
  EXPECT_EQ(w.Label2->Caption(), "50%");
  EXPECT_EQ(w.Panel1->Width(), 222);  // half of 440, and the border
  EXPECT_EQ(w.GPanel1->Width(), 224);
  EXPECT_EQ(w.Label2->Left(), std::max(1, 220 / 2 - w.Label2->Width() / 2) + 1);
  EXPECT_EQ(w.StatusBar1->Panels().Items(1).Text(), "0:0:00:10");
  EXPECT_EQ(w.StatusBar1->Panels().Items(2).Text(), "ETA: 0:0:00:10");
  EXPECT_EQ(w.Panel1->Color(), kGaugeBaseColor);
  EXPECT_EQ(w.GPanel1->Color_1(), Saturate(Lighten(kGaugeBaseColor, 7), 50));
  SavePicture(w, "gauge_window_50");

  // At 100 percent the fill is 440 + 2 = 442 and the estimate is 0.
  gauge_->GaugeStep("Sorting...", 100);
  host_->Advance(1000);
  EXPECT_EQ(w.Label2->Caption(), "100%");
  EXPECT_EQ(w.Panel1->Width(), 442);
  EXPECT_EQ(w.StatusBar1->Panels().Items(2).Text(), "ETA: 0:0:00:00");
  EXPECT_EQ(w.GPanel1->Color(), Saturate(kGaugeBaseColor, 100));
  SavePicture(w, "gauge_window_100");
  // Closing the run closes the window.
  gauge_->GaugeClose();
  EXPECT_EQ(OpenGaugeWindow(), nullptr);
}

TEST_F(WindowGaugeTest, TheDetailLineIsShortenedToTheBar) {
  gauge_->GaugeInit(20);
  // With a first delay of 20 and no refresh period, the second report, 20 ms on, opens the window.
  gauge_->SetRefreshPeriod(0);
  // The 200-character folder name makes the path too long for the bar, and the tab before end.txt
  // shows as a space.
  const std::string detail = "c:\\" + std::string(200, 'x') + "\\tail\tend.txt";
  gauge_->GaugeReport("Copying...", detail, 1);
  host_->Advance(20);
  gauge_->GaugeReport("Copying...", detail, 2);
  TGaugeWindow* w = OpenGaugeWindow();
  ASSERT_NE(w, nullptr);
  const std::string& shown = w->FileLabel2->Caption();
  EXPECT_TRUE(shown.starts_with("c:\\..")) << shown;
  EXPECT_TRUE(shown.ends_with("\\tail end.txt")) << shown;
  EXPECT_LT(shown.size(), detail.size());
}

TEST_F(WindowGaugeTest, AResizeReLaysOutTheBarAndRefreshesAtOnce) {
  TGaugeWindow& w = ShowAt(50);
  // The 25 percent report is not yet drawn by a tick. The resize to 616 widens the bar to 600 and
  // redraws at once: 600 / 4 + 2 = 152.
  gauge_->GaugeStep("Sorting...", 25);
  w.SetBounds(w.Left(), w.Top(), 616, 300);
  EXPECT_EQ(w.Height(), 120);
  EXPECT_EQ(w.GradProgress1->Width(), 600);
  EXPECT_EQ(w.Panel1->Width(), 152);  // a quarter of 600, from the report since the last tick
  EXPECT_EQ(w.Label2->Caption(), "25%");
}

TEST_F(WindowGaugeTest, AWindowTheUserClosedStaysClosedForTheRestOfTheRun) {
  TGaugeWindow& w = ShowAt(10);
  w.Close();  // the close button: the window is freed with the next message pass
  EXPECT_FALSE(gauge_->HasWindow());
  host_->msPerClockRead = 100;
  // At 100 ms per read the later reports take simulated time well past the delays, yet no new view
  // opens.
  for (int p = 11; p <= 60; ++p) gauge_->GaugeStep("Sorting...", p);
  EXPECT_EQ(OpenGaugeWindow(), nullptr);
  EXPECT_EQ(host_->viewsOpened, 1);
  gauge_->GaugeClose();
  EXPECT_FALSE(gauge_->HasTimer());

  host_->msPerClockRead = 0;
  ShowAt(5);  // the next run has its window again
  EXPECT_EQ(host_->viewsOpened, 2);
  gauge_->GaugeClose();
}

TEST_F(WindowGaugeTest, ASortOfALargeTableShowsTheWindowWhileItRuns) {
  ArrayOfFiles table;
  ResetTable(table, 0);
  // 3000 records in a scrambled order, so the sort has real work to do.
  for (int i = 0; i < 3000; ++i) AppendRecordText(table, std::to_string((i * 7919) % 3001), 0);
  auto host = std::make_unique<SteppedHost>();
  SteppedHost& stepped = *host;
  stepped.msPerClockRead = 2;  // some 4000 reports: about eight seconds
  table.gauge = std::make_unique<TFormGauge>(std::move(host));
  SortTable(table);
  EXPECT_EQ(stepped.viewsOpened, 1);
  EXPECT_EQ(OpenGaugeWindow(), nullptr) << "closed with the sort";
  EXPECT_FALSE(stepped.timer.alive);
  // Records are numbered from 1, and CompareRecords must be false for each record against its
  // predecessor.
  for (std::int32_t r = 2; r <= table.count; ++r) {
    const auto at = [&table](std::int32_t n) -> const DataRecT& {
      return table.records[static_cast<std::size_t>(n)];
    };
    ASSERT_FALSE(CompareRecords(table, at(r), at(r - 1))) << "record " << r;
  }
}

TEST(MakeWindowGauge, AQuickSortWithTheRealTimerShowsNothing) {
  ArrayOfFiles table;
  ResetTable(table, 0);
  for (const char* name : {"e", "b", "d", "a", "c", "f"}) AppendRecordText(table, name, 0);
  // MakeWindowGauge gives the real host and timer. Six records sort before any window is due, and
  // no timer is left afterwards.
  table.gauge = MakeWindowGauge();
  SortTable(table);
  EXPECT_EQ(OpenGaugeWindow(), nullptr);
  EXPECT_FALSE(static_cast<TFormGauge&>(*table.gauge).HasTimer());
  EXPECT_EQ(GetCellText(table, 1, 0, false), "a");
}

TEST(ProgramGauge, IsPreparedWithoutAWindow) {
  // ProgramGauge returns the same gauge on each call, and after GaugeInit(100) its first delay
  // reads 100 with no window made.
  TFormGauge& gauge = ProgramGauge();
  gauge.GaugeInit(100);
  EXPECT_EQ(gauge.FirstDelay(), 100);
  EXPECT_FALSE(gauge.HasWindow());
  EXPECT_EQ(&gauge, &ProgramGauge());
}

}  // namespace
}  // namespace plevorin
