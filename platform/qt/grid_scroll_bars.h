// The string grid's two scroll bars: native scroll bars placed on the grid's window beside its
// client area. They report where the person scrolled to; the grid keeps them in step with its
// top row and left column. Only the window layer's own files include this header.
#pragma once

#include <QPointer>
#include <QScrollBar>
#include <functional>

#include "platform/types.h"

class QWidget;

namespace plevorin {

class GridScrollBars {
 public:
  // The thickness of a scroll bar, fixed so that the client area does not depend on the style.
  static constexpr int kThickness = 17;

  // `scrolled` receives the new position of the vertical (true) or horizontal (false) bar.
  GridScrollBars(QWidget& window, std::function<void(bool vertical, int position)> scrolled);
  ~GridScrollBars();
  GridScrollBars(const GridScrollBars&) = delete;
  GridScrollBars& operator=(const GridScrollBars&) = delete;

  // Rectangles in the window's coordinates; an empty one hides its bar.
  void Place(const TRect& vertical, const TRect& horizontal);
  // Range 0..maximum, a page of `page` positions (the thumb's share), at `position`; the bar is
  // disabled when everything fits. Setting them reports nothing back.
  void SetVertical(int maximum, int page, int position);
  void SetHorizontal(int maximum, int page, int position);
  // true: the grid follows the thumb while it is dragged; false: when it is let go.
  void SetTracking(bool tracking);
  // While a thumb is dragged, a hint names the row (`first` + position) it would show.
  void SetHints(bool vertical, bool horizontal, int firstRow, int firstCol);

 private:
  static void Set(QScrollBar& bar, int maximum, int page, int position);

  QPointer<QScrollBar> vertical_;
  QPointer<QScrollBar> horizontal_;
  bool verticalHints_ = false;
  bool horizontalHints_ = false;
  int firstRow_ = 0;
  int firstCol_ = 0;
};

}  // namespace plevorin
