/*
 * Turns mouse, wheel, key and scroll-bar actions on a control into Qt events sent straight to its
 * widget, or into slider moves on its scroll bars. Points come in client coordinates. They are
 * shifted by the non-client insets unless the peer is top-level, then mapped to global through the
 * widget. Events go through QCoreApplication::sendEvent, so the widget handles each one before the
 * call returns.
 */
#include "platform/input.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include "platform/control.h"
#include "platform/qt/control_peer.h"
#include "platform/qt/key_codes.h"

namespace plevorin {
namespace {

Qt::MouseButton QtButton(TMouseButton button) {
  // Any button other than right or middle becomes the left button.
  switch (button) {
    case TMouseButton::mbRight:
      return Qt::RightButton;
    case TMouseButton::mbMiddle:
      return Qt::MiddleButton;
    case TMouseButton::mbLeft:
      break;
  }
  return Qt::LeftButton;
}

Qt::KeyboardModifiers QtModifiers(TShiftState shift) {
  Qt::KeyboardModifiers m;
  if (shift.Has(TShiftFlag::ssShift)) m |= Qt::ShiftModifier;
  if (shift.Has(TShiftFlag::ssCtrl)) m |= Qt::ControlModifier;
  if (shift.Has(TShiftFlag::ssAlt)) m |= Qt::AltModifier;
  return m;
}

QScrollBar* ScrollBarOf(TControl& control, bool vertical) {
  const Qt::Orientation wanted = vertical ? Qt::Vertical : Qt::Horizontal;
  // Uses the first scroll bar among the widget's descendants that has the wanted orientation; null
  // when there is none.
  for (QScrollBar* bar : control.Peer()->Widget()->findChildren<QScrollBar*>()) {
    if (bar->orientation() == wanted) return bar;
  }
  return nullptr;
}

QPointF WidgetPoint(const TControl& control, int x, int y) {
  // A top-level peer's client origin is the widget origin; for other controls the frame insets are
  // added, e.g. insets Left 2 and Top 2 turn client (10, 5) into (12, 7).
  if (control.Peer()->TopLevel()) return QPointF(x, y);
  const TRect insets = control.NonClientInsets();
  return QPointF(x + insets.Left, y + insets.Top);
}

void SendMouse(TControl& control, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons held, int x, int y, TShiftState shift) {
  QWidget* widget = control.Peer()->Widget();
  const QPointF local = WidgetPoint(control, x, y);
  const QPointF global = widget->mapToGlobal(local);
  QMouseEvent event(type, local, local, global, button, held, QtModifiers(shift));
  QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

void SendMouseDown(TControl& control, TMouseButton button, int x, int y, TShiftState shift) {
  const Qt::MouseButton b = QtButton(button);
  // A press also reports the pressed button as held, while a release holds none.
  SendMouse(control, QEvent::MouseButtonPress, b, b, x, y, shift);
}

void SendMouseUp(TControl& control, TMouseButton button, int x, int y, TShiftState shift) {
  SendMouse(control, QEvent::MouseButtonRelease, QtButton(button), Qt::NoButton, x, y, shift);
}

void SendDoubleClick(TControl& control, int x, int y) {
  // Sends the sequence a window system delivers for a double click: press, release, double-click,
  // release; the double-click event carries no modifiers.
  SendMouseDown(control, TMouseButton::mbLeft, x, y);
  SendMouseUp(control, TMouseButton::mbLeft, x, y);
  SendMouse(control, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, x, y, {});
  SendMouseUp(control, TMouseButton::mbLeft, x, y);
}

void SendMouseMove(TControl& control, int x, int y, TShiftState shift) {
  Qt::MouseButtons held;
  // The held buttons for a move come from the mouse-button flags in the shift state; the middle
  // button is not passed on.
  if (shift.Has(TShiftFlag::ssLeft)) held |= Qt::LeftButton;
  if (shift.Has(TShiftFlag::ssRight)) held |= Qt::RightButton;
  SendMouse(control, QEvent::MouseMove, Qt::NoButton, held, x, y, shift);
}

void SendMouseEnter(TControl& control) {
  QWidget* widget = control.Peer()->Widget();
  // The enter event is placed at the widget's top-left corner.
  QEnterEvent event(QPointF(0, 0), QPointF(0, 0), widget->mapToGlobal(QPointF(0, 0)));
  QCoreApplication::sendEvent(widget, &event);
}

void SendMouseLeave(TControl& control) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(control.Peer()->Widget(), &event);
}

void SendMouseWheel(TControl& control, int wheelDelta, int x, int y, TShiftState shift) {
  QWidget* widget = control.Peer()->Widget();
  const QPointF local = WidgetPoint(control, x, y);
  // Only the vertical angle delta is set: no pixel delta, no scroll phase, not inverted.
  QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, wheelDelta),
                    Qt::NoButton, QtModifiers(shift), Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(widget, &event);
}

void SendScrollBarDrag(TControl& control, bool vertical, int position) {
  if (QScrollBar* bar = ScrollBarOf(control, vertical); bar != nullptr) {
    // The slider is marked down before it moves, so the move counts as a thumb drag, and it stays
    // down; with no scroll bar of that orientation nothing happens.
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
  }
}

void SendScrollBarPosition(TControl& control, bool vertical, int position) {
  SendScrollBarDrag(control, vertical, position);
  // Letting go of the slider ends the drag begun above at the same position.
  if (QScrollBar* bar = ScrollBarOf(control, vertical); bar != nullptr) bar->setSliderDown(false);
}

void SendKey(TControl& control, std::uint16_t virtualKey, char ch, TShiftState shift) {
  QWidget* widget = control.Peer()->Widget();
  // The character becomes the event text, e.g. 'a' gives "a"; '\0' sends no text, as an arrow key
  // would.
  const QString text = ch != '\0' ? QString(QChar(static_cast<char16_t>(ch))) : QString();
  // Press and release carry the same converted key code, modifiers and text.
  const int key = QtKeyFromVirtual(virtualKey);
  QKeyEvent press(QEvent::KeyPress, key, QtModifiers(shift), text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, QtModifiers(shift), text);
  QCoreApplication::sendEvent(widget, &release);
}

}  // namespace plevorin
