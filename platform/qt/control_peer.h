// The window-system side of a control: one Qt widget, kept at the control's place, size,
// visibility and z-order, whose input events the peer turns into the control's calls. Only the
// window layer's own files include this header.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string_view>

#include "platform/font.h"
#include "platform/types.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace plevorin {

class TControl;

class ControlPeer : public QObject {
 public:
  // Takes over the widget; it is freed with the peer unless Qt freed it first.
  ControlPeer(TControl& control, QWidget* widget);
  ~ControlPeer() override;

  [[nodiscard]] QWidget* Widget() const { return widget_; }
  [[nodiscard]] TControl* Control() const { return control_; }
  // Stops all calls into the control; used while it is being freed.
  void Mute() { control_ = nullptr; }
  // A form's window; any other widget without a parent stays hidden until it gets one.
  [[nodiscard]] bool TopLevel() const { return topLevel_; }
  void SetTopLevel(bool topLevel) { topLevel_ = topLevel; }
  // Native buttons and check boxes report their own clicks (keyboard included); for them a
  // left release is not turned into a click.
  void SetWidgetReportsClicks(bool reports) { widgetReportsClicks_ = reports; }

  void SetParentWidget(QWidget* parent);
  // For a child: the rectangle in the parent's window. For a top-level window: the outer
  // rectangle on the screen, of which the frame is taken off for the client area.
  void SetGeometry(const TRect& rect);
  // Limits of a top-level window's outer size (0: none), so that the window system keeps to
  // them while the user drags the frame.
  void SetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight);
  // What the window system adds around a shown top-level window, per side; 0 off screen.
  [[nodiscard]] TRect FrameMargins() const;
  void SetShown(bool shown);
  void Raise();
  void Lower();

  // Hooks for peers over native widgets; the defaults suit widgets that the control paints.
  virtual void SetText(std::string_view text);
  virtual void SetFont(const TFont& font);
  virtual void SetColor(int rgb);

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  // A key press the control did not consume goes on to the native widget.
  bool HandleKeyPress(QKeyEvent& event);
  bool HandleMouse(QMouseEvent& event);

 private:
  TControl* control_;
  QPointer<QWidget> widget_;
  bool leftPressed_ = false;
  bool topLevel_ = false;
  bool widgetReportsClicks_ = false;
};

// Creates a native widget and the peer that owns it; the window layer's controls make their
// widgets only through this and MakePaintedPeer.
template <class Peer, class Widget, class Control>
[[nodiscard]] std::unique_ptr<Peer> MakeNativePeer(Control& control) {
  return std::make_unique<Peer>(control, new Widget);
}

// A peer over a widget whose pictures come from its control's PaintWindow.
[[nodiscard]] std::unique_ptr<ControlPeer> MakePaintedPeer(TControl& control);

}  // namespace plevorin
