/*
 * Creates two Qt scroll bars as children of the grid's window, hidden until Place gives them room.
 * Each bar's valueChanged goes to the grid's callback. sliderMoved shows a row or column hint when
 * hints are on. Set blocks signals, so positions set from code are not reported back. The
 * destructor disconnects both bars, because the window may keep them alive a little longer.
 */
#include "platform/qt/grid_scroll_bars.h"

#include <QCursor>
#include <QSignalBlocker>
#include <QToolTip>
#include <QWidget>
#include <exception>
#include <utility>

#include "platform/application.h"

namespace plevorin {
namespace {

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

GridScrollBars::GridScrollBars(QWidget& window,
                               std::function<void(bool vertical, int position)> scrolled)
    : vertical_(new QScrollBar(Qt::Vertical, &window)),
      horizontal_(new QScrollBar(Qt::Horizontal, &window)) {
  // One moved-in callback, shared by both bars' connections, lives as long as either of them.
  auto report = std::make_shared<std::function<void(bool, int)>>(std::move(scrolled));
  for (QScrollBar* bar : {vertical_.data(), horizontal_.data()}) {
    // Fixed per bar when connecting, so each lambda knows which bar it serves.
    const bool isVertical = bar == vertical_;
    // Clicking a bar leaves keyboard focus on the grid.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [report, isVertical](int position) {
      try {
        (*report)(isVertical, position);
      } catch (const std::exception& e) {
        Application().ShowException(e);
      }
    });
    // Example: with firstRow_ 1 and the thumb dragged to 9, the hint reads "Row 10".
    QObject::connect(bar, &QScrollBar::sliderMoved, bar, [this, isVertical](int position) {
      if (isVertical ? !verticalHints_ : !horizontalHints_) return;
      const QString text = isVertical ? QStringLiteral("Row %1").arg(firstRow_ + position)
                                      : QStringLiteral("Column %1").arg(firstCol_ + position);
      QToolTip::showText(QCursor::pos(), text);
    });
  }
}

GridScrollBars::~GridScrollBars() {
  // The window, which owns the bars, may outlive this object for a moment: no more reports.
  for (QScrollBar* bar : {vertical_.data(), horizontal_.data()}) {
    // A QPointer is null once the window has freed that bar.
    if (bar != nullptr) QObject::disconnect(bar, nullptr, nullptr, nullptr);
  }
}

void GridScrollBars::Place(const TRect& vertical, const TRect& horizontal) {
  for (auto [bar, rect] :
       {std::pair{vertical_.data(), vertical}, std::pair{horizontal_.data(), horizontal}}) {
    if (bar == nullptr) continue;
    // A zero width or height hides the bar without moving it.
    const bool shown = rect.Width() > 0 && rect.Height() > 0;
    if (shown) bar->setGeometry(ToQRect(rect));
    bar->setVisible(shown);
  }
}

void GridScrollBars::Set(QScrollBar& bar, int maximum, int page, int position) {
  // Blocks the bar's signals until the end of this function, so nothing reaches the grid's
  // callback.
  const QSignalBlocker quiet(&bar);
  // A negative maximum counts as 0 and the page is at least 1. With maximum 80 and page 20, the
  // thumb takes 20/(80+20), a fifth of the track.
  bar.setRange(0, std::max(0, maximum));
  bar.setPageStep(std::max(1, page));
  bar.setSingleStep(1);
  bar.setValue(position);
  // With nothing to scroll the bar is shown but disabled.
  bar.setEnabled(maximum > 0);
}

void GridScrollBars::SetVertical(int maximum, int page, int position) {
  if (vertical_ != nullptr) Set(*vertical_, maximum, page, position);
}

void GridScrollBars::SetHorizontal(int maximum, int page, int position) {
  if (horizontal_ != nullptr) Set(*horizontal_, maximum, page, position);
}

void GridScrollBars::SetTracking(bool tracking) {
  for (QScrollBar* bar : {vertical_.data(), horizontal_.data()}) {
    if (bar != nullptr) bar->setTracking(tracking);
  }
}

// Only stored here; the sliderMoved handler reads these during a drag.
void GridScrollBars::SetHints(bool vertical, bool horizontal, int firstRow, int firstCol) {
  verticalHints_ = vertical;
  horizontalHints_ = horizontal;
  firstRow_ = firstRow;
  firstCol_ = firstCol;
}

}  // namespace plevorin
