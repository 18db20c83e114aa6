/*
 * Reports monitors, either from a test override or one per Qt screen from its geometry. Every
 * query rebuilds the list through List, so a screen that is added or removed shows up at once. The
 * primary lookup and the indexed lookup return an all-zero TMonitor when nothing fits.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/application.h"

namespace plevorin {

std::vector<TMonitor> TScreen::List() const {
  if (override_) return *override_;
  std::vector<TMonitor> monitors;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect g = s->geometry();
    monitors.push_back(TMonitor{g.x(), g.y(), g.width(), g.height(), s == primary});
  }
  return monitors;
}

TMonitor TScreen::PrimaryMonitor() const {
  const std::vector<TMonitor> monitors = List();
  for (const TMonitor& m : monitors) {
    if (m.Primary) return m;
  }
  // Falls back to the first monitor when none is flagged, for example in an override list that
  // sets no Primary flag.
  return monitors.empty() ? TMonitor{} : monitors.front();
}

int TScreen::Width() const { return PrimaryMonitor().Width; }
int TScreen::Height() const { return PrimaryMonitor().Height; }
int TScreen::MonitorCount() const { return static_cast<int>(List().size()); }

TMonitor TScreen::Monitors(int index) const {
  const std::vector<TMonitor> monitors = List();
  // An index that is negative or past the end gives an empty monitor rather than failing.
  if (index < 0 || index >= static_cast<int>(monitors.size())) return TMonitor{};
  return monitors[static_cast<std::size_t>(index)];
}

TScreen& Screen() { return Application().Screen(); }

}  // namespace plevorin
