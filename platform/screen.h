// The screen and its monitors as the window system reports them; tests may put a fixed set of
// monitors in their place.
#pragma once

#include <optional>
#include <vector>

namespace plevorin {

struct TMonitor {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Primary = false;
};

class TScreen {
 public:
  // Size of the primary monitor (the first one when none is flagged).
  [[nodiscard]] int Width() const;
  [[nodiscard]] int Height() const;
  [[nodiscard]] int MonitorCount() const;
  [[nodiscard]] TMonitor Monitors(int index) const;
  // The monitor flagged primary, else the first; an empty one when none is reported.
  [[nodiscard]] TMonitor PrimaryMonitor() const;

  // Replaces the monitors reported by the window system until cleared.
  void SetMonitorsOverride(std::vector<TMonitor> monitors) { override_ = std::move(monitors); }
  void ClearMonitorsOverride() { override_.reset(); }

 private:
  [[nodiscard]] std::vector<TMonitor> List() const;

  std::optional<std::vector<TMonitor>> override_;
};

// The application's screen.
[[nodiscard]] TScreen& Screen();

}  // namespace plevorin
