/*
 * Links a control to its Qt widget. The peer filters the widget's events and turns mouse, wheel,
 * key, focus, context-menu, resize, move, drag-and-drop and close events into calls on the
 * control. PaintedWidget routes paint events to the control's PaintWindow. Child controls have
 * their non-client insets taken off positions and painting; top-level windows do not. A null
 * control_, after Mute or during destruction, stops all forwarding, and handlers check it again
 * after each call that may free the control. Exceptions from handlers end in the application's
 * error box.
 */
#include "platform/qt/control_peer.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <exception>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/popup_menu.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"
#include "platform/win_control.h"

namespace plevorin {
namespace {

// Keeps HTML, plain text and local file paths; URLs that are not local files are left out.
TDropData DropDataOf(const QMimeData& mime) {
  TDropData data;
  if (mime.hasHtml()) data.html = FromQt(mime.html());
  if (mime.hasText()) data.text = FromQt(mime.text());
  for (const QUrl& url : mime.urls()) {
    if (url.isLocalFile()) data.files.push_back(FromQt(url.toLocalFile()));
  }
  return data;
}

class PaintedWidget : public QWidget {
 public:
  ControlPeer* peer = nullptr;

 protected:
  // For a child window control, the border is painted in widget coordinates first. The painter is
  // then shifted by the insets and clipped to the client area, so PaintWindow draws at client
  // coordinates. Top-level windows skip this because the window system draws their frame.
  void paintEvent(QPaintEvent* /*event*/) override {
    TControl* control = peer != nullptr ? peer->Control() : nullptr;
    if (control == nullptr) return;
    QPainter painter(this);
    // Declared after the painter, so the canvas is destroyed before it.
    auto canvas = CanvasOnPainter(painter);
    try {
      const TRect insets = control->NonClientInsets();
      if (auto* win = dynamic_cast<TWinControl*>(control); win != nullptr && !peer->TopLevel()) {
        win->PaintBorder(*canvas);
        painter.translate(insets.Left, insets.Top);
        painter.setClipRect(QRect(0, 0, control->ClientWidth(), control->ClientHeight()));
      }
      control->PaintWindow(*canvas);
    } catch (const std::exception& e) {
      Application().ShowException(e);
    }
  }
};

TShiftState ShiftFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState s;
  if (modifiers.testFlag(Qt::ShiftModifier)) s.Include(TShiftFlag::ssShift);
  if (modifiers.testFlag(Qt::ControlModifier)) s.Include(TShiftFlag::ssCtrl);
  if (modifiers.testFlag(Qt::AltModifier)) s.Include(TShiftFlag::ssAlt);
  if (buttons.testFlag(Qt::LeftButton)) s.Include(TShiftFlag::ssLeft);
  if (buttons.testFlag(Qt::RightButton)) s.Include(TShiftFlag::ssRight);
  if (buttons.testFlag(Qt::MiddleButton)) s.Include(TShiftFlag::ssMiddle);
  return s;
}

// Only left, right and middle map; other buttons make the caller leave the event alone.
bool ButtonFrom(Qt::MouseButton qb, TMouseButton& button) {
  switch (qb) {
    case Qt::LeftButton:
      button = TMouseButton::mbLeft;
      return true;
    case Qt::RightButton:
      button = TMouseButton::mbRight;
      return true;
    case Qt::MiddleButton:
      button = TMouseButton::mbMiddle;
      return true;
    default:
      return false;
  }
}

// Mouse positions in the control's client coordinates.
TPoint ClientPoint(const TControl& control, const QPointF& p) {
  const TRect insets = control.NonClientInsets();
  // A top-level window's frame is outside the widget, so its widget coordinates already are client
  // coordinates. Example: a child with insets 2,2 at Qt position (10.7, 5.2) gives (8, 3), since
  // the fractions are truncated.
  const bool window = control.Peer() != nullptr && control.Peer()->TopLevel();
  const int dx = window ? 0 : insets.Left;
  const int dy = window ? 0 : insets.Top;
  return TPoint{static_cast<int>(p.x()) - dx, static_cast<int>(p.y()) - dy};
}

}  // namespace

// As event filter the peer sees events before the widget. Mouse tracking sends moves without a
// pressed button, and hover events are turned off.
ControlPeer::ControlPeer(TControl& control, QWidget* widget) : control_(&control), widget_(widget) {
  widget_->installEventFilter(this);
  widget_->setAttribute(Qt::WA_Hover, false);
  widget_->setMouseTracking(true);
}

ControlPeer::~ControlPeer() {
  // Cleared first, so events raised while the widget is deleted no longer reach the control.
  control_ = nullptr;
  if (widget_) {
    widget_->removeEventFilter(this);
    // The QPointer is null if Qt already freed the widget, for example with its parent.
    delete widget_.data();
  }
}

void ControlPeer::SetParentWidget(QWidget* parent) {
  // Read before setParent, which hides the widget.
  const bool wasShown = !widget_->isHidden();
  widget_->setParent(parent);
  // setParent hides the widget; a child shows again when its control is visible.
  if (parent != nullptr && wasShown) widget_->show();
}

TRect ControlPeer::FrameMargins() const {
  // The off-screen platform invents a frame that no one sees; forms there have none.
  if (!topLevel_ || !widget_->isVisible() ||
      QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    return TRect{};
  }
  // Margins per side are the gap between the frame and the client geometry: a frame left of 100
  // and client left of 108 give 8.
  const QRect frame = widget_->frameGeometry();
  const QRect inner = widget_->geometry();
  return TRect{inner.left() - frame.left(), inner.top() - frame.top(),
               frame.right() - inner.right(), frame.bottom() - inner.bottom()};
}

void ControlPeer::SetGeometry(const TRect& rect) {
  if (topLevel_) {
    // The rect is the outer size, and resize takes the client size. For example, 800 by 600 with
    // margins 8, 31, 8, 8 gives 784 by 561.
    const TRect m = FrameMargins();
    widget_->move(rect.Left, rect.Top);
    widget_->resize(std::max(0, rect.Width() - m.Left - m.Right),
                    std::max(0, rect.Height() - m.Top - m.Bottom));
    return;
  }
  // Negative sizes are clamped to 0.
  widget_->setGeometry(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

void ControlPeer::SetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight) {
  if (!topLevel_) return;
  const TRect m = FrameMargins();
  const int fw = m.Left + m.Right;
  const int fh = m.Top + m.Bottom;
  widget_->setMinimumSize(std::max(0, minWidth - fw), std::max(0, minHeight - fh));
  // A maximum of 0 or less means no limit.
  widget_->setMaximumSize(maxWidth > 0 ? std::max(0, maxWidth - fw) : QWIDGETSIZE_MAX,
                          maxHeight > 0 ? std::max(0, maxHeight - fh) : QWIDGETSIZE_MAX);
}

void ControlPeer::SetShown(bool shown) {
  // A widget without a parent would become a window of its own: it waits for one.
  if (shown && widget_->parentWidget() == nullptr && !topLevel_) return;
  widget_->setVisible(shown);
}

void ControlPeer::Raise() { widget_->raise(); }
void ControlPeer::Lower() { widget_->lower(); }

// Painted widgets read text and colour in PaintWindow, so a repaint is all they need.
void ControlPeer::SetText(std::string_view /*text*/) { widget_->update(); }
void ControlPeer::SetFont(const TFont& font) { widget_->setFont(ToQFont(font)); }
void ControlPeer::SetColor(int /*rgb*/) { widget_->update(); }

bool ControlPeer::HandleMouse(QMouseEvent& event) {
  TControl& control = *control_;
  TMouseButton button{};
  const TPoint p = ClientPoint(control, event.position());
  TShiftState shift = ShiftFrom(event.modifiers(), event.buttons());
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      if (!ButtonFrom(event.button(), button)) return false;
      // Only a left press in this widget arms a click, so a release that started elsewhere does
      // not click.
      if (button == TMouseButton::mbLeft) leftPressed_ = true;
      control.MouseDown(button, shift, p.X, p.Y);
      return false;
    case QEvent::MouseButtonDblClick:
      if (!ButtonFrom(event.button(), button)) return false;
      // DblClick may free the control; if so the event stops before the reference is used again.
      // Otherwise MouseDown follows with ssDouble.
      if (button == TMouseButton::mbLeft) control.DblClick();
      if (control_ == nullptr) return true;
      control.MouseDown(button, shift.Include(TShiftFlag::ssDouble), p.X, p.Y);
      return false;
    case QEvent::MouseButtonRelease: {
      if (!ButtonFrom(event.button(), button)) return false;
      if (button == TMouseButton::mbLeft && leftPressed_) {
        leftPressed_ = false;
        // A click needs the release inside the client rectangle, and a widget that reports its own
        // clicks never gets one here. The events return false, so the native widget still sees
        // them.
        if (!widgetReportsClicks_ && PtInRect(control.ClientRect(), p)) control.Click();
        if (control_ == nullptr) return true;
      }
      control.MouseUp(button, shift, p.X, p.Y);
      return false;
    }
    case QEvent::MouseMove:
      control.MouseMove(shift, p.X, p.Y);
      return false;
    default:
      return false;
  }
}

bool ControlPeer::HandleKeyPress(QKeyEvent& event) {
  TControl& control = *control_;
  const TShiftState shift = ShiftFrom(event.modifiers(), Qt::NoButton);
  std::uint16_t key = VirtualKeyFromQt(event.key());
  const QString text = event.text();
  // A single ASCII character from the text if there is one. Otherwise a letter key gives its lower
  // case: Alt+F with empty text and key 'F' gives 'f'.
  const char ch = text.size() == 1 && text.at(0).unicode() < 128
                      ? static_cast<char>(text.at(0).unicode())
                      : (key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 'a') : '\0');
  if (shift.Has(TShiftFlag::ssAlt) && ch != '\0') {
    // Alt with a character first goes to the form's accelerators; the press is consumed if a
    // control took it.
    if (TForm* form = control.ParentForm(); form != nullptr && form->DialogCharToControls(ch)) {
      return true;
    }
  }
  auto* win = dynamic_cast<TWinControl*>(&control);
  if (win == nullptr) return false;
  if (key != 0) {
    // If key is 0 afterwards, the press counts as consumed and goes no further, as does a press
    // whose handler freed the control.
    win->KeyDown(key, shift);
    if (control_ == nullptr || key == 0) return true;
  }
  // KeyPress gets only plain ASCII text without Alt, and a c of 0 afterwards likewise consumes the
  // press.
  if (!shift.Has(TShiftFlag::ssAlt) && text.size() == 1 && text.at(0).unicode() < 128) {
    char c = static_cast<char>(text.at(0).unicode());
    win->KeyPress(c);
    if (control_ == nullptr || c == '\0') return true;
  }
  return false;
}

bool ControlPeer::eventFilter(QObject* watched, QEvent* event) {
  // Events for other objects, and all events after Mute, pass through untouched.
  if (control_ == nullptr || watched != widget_) return false;
  try {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return HandleMouse(*static_cast<QMouseEvent*>(event));
      case QEvent::Wheel: {
        auto& wheel = *static_cast<QWheelEvent*>(event);
        const TPoint p = ClientPoint(*control_, wheel.position());
        // Vertical angle delta in Qt's eighths of a degree; MouseWheel's result decides whether
        // the event is consumed.
        return control_->MouseWheel(ShiftFrom(wheel.modifiers(), wheel.buttons()),
                                    wheel.angleDelta().y(), p.X, p.Y);
      }
      case QEvent::Enter:
        control_->MouseEnter();
        return false;
      case QEvent::Leave:
        control_->MouseLeave();
        return false;
      case QEvent::KeyPress:
        return HandleKeyPress(*static_cast<QKeyEvent*>(event));
      case QEvent::KeyRelease: {
        auto* win = dynamic_cast<TWinControl*>(control_);
        auto& k = *static_cast<QKeyEvent*>(event);
        std::uint16_t key = VirtualKeyFromQt(k.key());
        if (win == nullptr || key == 0) return false;
        win->KeyUp(key, ShiftFrom(k.modifiers(), Qt::NoButton));
        return key == 0;
      }
      case QEvent::FocusIn:
        // Keeps the form's active control in step when Qt moves focus itself. This is skipped when
        // the control already counts as focused, and for the form.
        if (auto* win = dynamic_cast<TWinControl*>(control_); win != nullptr && !win->Focused()) {
          if (TForm* form = win->ParentForm(); form != nullptr && form != win) {
            form->SetActiveControl(win);
          }
        }
        return false;
      case QEvent::ContextMenu:
        if (TPopupMenu* menu = control_->PopupMenu(); menu != nullptr) {
          const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
          // The menu learns which control it was opened for before it shows; Popup blocks until a
          // choice is made.
          menu->SetPopupComponent(control_);
          menu->Popup(at.x(), at.y());
          return true;
        }
        return false;
      case QEvent::Resize:
        // Only top-level windows report size and position back; children are placed from the
        // control side through SetGeometry.
        if (topLevel_) {
          const QSize size = widget_->size();
          control_->WindowResized(size.width(), size.height());
        }
        return false;
      case QEvent::Move:
        if (topLevel_) control_->WindowMoved(widget_->x(), widget_->y());
        return false;
      case QEvent::DragEnter:
      case QEvent::DragMove:
        // Drags are accepted only when the form has an OnDropData handler.
        if (auto* form = dynamic_cast<TForm*>(control_); form != nullptr && form->OnDropData) {
          static_cast<QDropEvent*>(event)->acceptProposedAction();
          return true;
        }
        return false;
      case QEvent::Drop:
        if (auto* form = dynamic_cast<TForm*>(control_); form != nullptr && form->OnDropData) {
          auto& drop = *static_cast<QDropEvent*>(event);
          drop.acceptProposedAction();
          form->DataDropped(DropDataOf(*drop.mimeData()));
          return true;
        }
        return false;
      case QEvent::Close:
        if (auto* form = dynamic_cast<TForm*>(control_); form != nullptr) {
          // The window stays open for now; the form's Close decides whether it closes.
          event->ignore();
          form->Close();
          return true;
        }
        return false;
      default:
        return false;
    }
  } catch (const std::exception& e) {
    Application().ShowException(e);
    // After an error the event counts as handled.
    return true;
  }
}

std::unique_ptr<ControlPeer> MakePaintedPeer(TControl& control) {
  auto* widget = new PaintedWidget;
  auto peer = std::make_unique<ControlPeer>(control, widget);
  // The widget exists before its peer, so the back-pointer is set afterwards; the peer owns the
  // widget from here.
  widget->peer = peer.get();
  return peer;
}

}  // namespace plevorin
