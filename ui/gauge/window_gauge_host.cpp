/*
 * Implements GaugeHost for the window layer: a steady clock, the application's message pump,
 * timers built on TTimer, and views around a TGaugeWindow. GaugeWindowView makes the window under
 * the application and registers a free notification, so Removed clears window_ once the form is
 * destroyed. It replaces the form's OnResize and OnClose with wrappers that still call SetSizes
 * and Closeme, and it records a close in closed_. Show writes one GaugeFrame into the controls,
 * taking the fill width, colours, label position, detail length and time texts from the gauge
 * rules.
 */
#include "ui/gauge/window_gauge_host.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <utility>

#include "lib/gauge/gauge_rules.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/label.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "ui/GPanel/gpanel.h"
#include "ui/forms/double_buffer.h"
#include "ui/gauge/gauge_window.h"

namespace plevorin {
namespace {

// The timer takes an int interval: -5 becomes 0 and 3000000000 becomes 2147483647.
int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

// Runs from construction on; Stop disables it, and SetInterval changes the period, clamped the
// same way.
class WindowTimer : public GaugeTimer {
 public:
  WindowTimer(std::int64_t intervalMs, std::function<void()> tick) {
    timer_->SetInterval(ClampToInt(intervalMs));
    // The tick is moved into the handler, so the timer keeps it alive for as long as it exists.
    timer_->OnTimer = [tick = std::move(tick)](TObject*) { tick(); };
    timer_->SetEnabled(true);
  }
  void SetInterval(std::int64_t ms) override { timer_->SetInterval(ClampToInt(ms)); }
  void Stop() override { timer_->SetEnabled(false); }

 private:
  Owned<TTimer> timer_ = MakeUnowned<TTimer>();
};

// Width of "A" in the font, the unit of the detail line's length.
int LetterWidth(const TFont& font) {
  // Measures on a 1x1 off-screen bitmap, so no visible control is needed.
  TBitmap measure(1, 1);
  measure.Canvas().Font() = font;
  return measure.Canvas().TextWidth("A");
}

// The controller's view of one TGaugeWindow. It watches the window being freed, so that the
// controller never reaches a window the user closed.
class GaugeWindowView final : public TComponent, public GaugeView {
 public:
  // The application owns the window, but it never becomes the main form: closing it must not
  // end the program.
  explicit GaugeWindowView(std::function<void()> resized)
      : TComponent(nullptr), window_(&Make<TGaugeWindow>(Application())) {
    window_->AfterConstruction();
    // Asks to be told when the window is freed; Removed then clears window_.
    FreeNotification(window_);
    TGaugeWindow& w = *window_;
    DoubleBufferTree(w);
    // The fill starts at zero width and both labels start empty; the first Show fills them in.
    w.GPanel1->SetWidth(0);
    w.Panel1->SetWidth(0);
    w.Label1->SetCaption("");
    w.FileLabel2->SetCaption("");
    // Replaces the handler the constructor installed; layout runs first, so the controller's
    // callback sees the new widths.
    w.OnResize = [this, resized = std::move(resized)](TObject* sender) {
      window_->SetSizes(sender);
      // A closed window waits to be freed; the controller lets go of it at its next refresh.
      if (!closed_) resized();
    };
    // closed_ is set only when the close ends in caFree, which makes Open() false from then on.
    w.OnClose = [this](TObject* sender, TCloseAction& action) {
      window_->Closeme(sender, action);
      if (action == TCloseAction::caFree) closed_ = true;
    };
    w.GradProgress1->Show();
    w.GradProgress1->SetColor(clWhite);
    w.GPanel1->SetPercent(100);
    w.GPanel1->SetCaption("");
    w.GPanel2->SetHorizontal(false);
    w.GPanel2->SetPercent(60);
    w.GPanel2->SetBevelInner(TBevelCut::bvNone);
    w.GPanel2->SetBevelOuter(TBevelCut::bvNone);
    w.GPanel2->SetBorderStyle(TBorderStyle::bsNone);
    w.GPanel2->SetAlign(TAlign::alClient);
    w.Label2->Show();
  }
  // When the window is already gone, Removed has nulled window_ and nothing is left to free.
  // Otherwise the notification is removed first, so freeing the window does not call Removed on
  // this object while it is being destroyed.
  ~GaugeWindowView() override {
    if (window_ == nullptr) return;
    RemoveFreeNotification(window_);
    FreeComponent(std::exchange(window_, nullptr));
  }

  [[nodiscard]] bool Open() const override { return window_ != nullptr && !closed_; }

  // Dereferences window_ without a check, so it may run only while window_ is non-null.
  void Show(const GaugeFrame& frame) override {
    TGaugeWindow& w = *window_;
    w.Label1->SetCaption(frame.caption);
    const int barWidth = w.GradProgress1->Width();
    w.FileLabel2->SetWidth(barWidth);
    // The floor of 1 avoids dividing by zero: a 424-wide bar with letters 7 wide allows 60
    // characters.
    const int letter = std::max(1, LetterWidth(w.FileLabel2->Font()));
    w.FileLabel2->SetCaption(GaugeDetailText(frame.detail, barWidth / letter));
    w.Panel1->SetColor(frame.baseColor);
    w.Panel1->SetWidth(GaugeFillWidth(barWidth, frame.percent));
    w.Label2->SetCaption(GaugePercentText(frame.percent));
    // Two wider than the fill because it starts at -1 and must cover both border pixels: a fill of
    // 200 gives a gradient of 202.
    w.GPanel1->SetWidth(w.Panel1->Width() + 2);
    const GaugeFillColors colors = GaugeColors(frame.baseColor, frame.percent);
    w.GPanel1->SetColor(colors.color);
    w.GPanel1->SetColor_1(colors.color1);
    w.GPanel1->SetColor_2(colors.color2);
    w.GPanel1->SetColor_3(colors.color3);
    // Placed after Label2's caption is set, so its current width is the one used.
    w.Label2->SetLeft(GaugePercentLeft(w.Panel1->Width(), w.Label2->Width()));
    TStatusPanels& panels = w.StatusBar1->Panels();
    panels.Items(0).SetText(std::to_string(frame.reportCount));
    panels.Items(1).SetText(FormatGaugeTime(frame.elapsedMs));
    panels.Items(2).SetText("ETA: " + FormatGaugeTime(frame.estimateMs));
    // Shows the window on each frame, since it is not shown when it is created.
    w.Show();
  }

 protected:
  void Removed(TComponent* other) override {
    if (other == window_) window_ = nullptr;
  }

 private:
  TGaugeWindow* window_;
  bool closed_ = false;
};

}  // namespace

// Steady clock: immune to wall-clock changes, with an arbitrary epoch, so only differences between
// readings mean anything.
std::int64_t WindowGaugeHost::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void WindowGaugeHost::ProcessMessages() {
  Application().ProcessMessages();
}

std::unique_ptr<GaugeTimer> WindowGaugeHost::MakeTimer(std::int64_t intervalMs,
                                                       std::function<void()> tick) {
  return std::make_unique<WindowTimer>(intervalMs, std::move(tick));
}

std::unique_ptr<GaugeView> WindowGaugeHost::OpenView(std::function<void()> resized) {
  return std::make_unique<GaugeWindowView>(std::move(resized));
}

// Each controller gets a host of its own.
std::unique_ptr<TFormGauge> MakeWindowGauge() {
  return std::make_unique<TFormGauge>(std::make_unique<WindowGaugeHost>());
}

// Function-local static: made at the first call and shared by every caller after it.
TFormGauge& ProgramGauge() {
  static TFormGauge gauge(std::make_unique<WindowGaugeHost>());
  return gauge;
}

}  // namespace plevorin
