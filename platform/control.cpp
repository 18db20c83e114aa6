/*
 * TControl keeps its own geometry, alignment, visibility, colour, font and caption, and pushes
 * each change to an optional ControlPeer that wraps a Qt widget. Every setter checks the peer for
 * null, so a control without one still tracks its state. Positions are stored relative to the
 * parent and offset by the parent's ChildOrigin only when sent to the widget. SetBounds is the
 * outbound path for size and position, and WindowResized and WindowMoved are the inbound path from
 * the window system, which store values without echoing them back. The parent link is kept in both
 * directions through InsertControl and RemoveControl, and the font and constraints call back
 * through OnChange lambdas installed in the constructor.
 */
#include "platform/control.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "platform/form.h"
#include "platform/popup_menu.h"
#include "platform/qt/control_peer.h"
#include "platform/qt/qt_text.h"
#include "platform/win_control.h"

namespace plevorin {
namespace {

// crDefault and crArrow leave the switch and end up with the plain arrow, the same shape returned
// after it.
Qt::CursorShape QtCursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crHandPoint:
      return Qt::PointingHandCursor;
    case TCursor::crIBeam:
      return Qt::IBeamCursor;
    case TCursor::crHourGlass:
      return Qt::WaitCursor;
    case TCursor::crSizeWE:
      return Qt::SizeHorCursor;
    case TCursor::crSizeNS:
      return Qt::SizeVerCursor;
    case TCursor::crDefault:
    case TCursor::crArrow:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {
  // Both lambdas capture this, which is why the destructor clears them; a font change reaches the
  // peer and repaints, and a constraint change re-clamps the current bounds.
  font_.OnChange = [this] { FontChanged(); };
  constraints_.OnChange = [this] { ApplyConstraints(); };
}

TControl::~TControl() {
  // The peer is muted first, then the lambdas that capture this are dropped, so no later font or
  // constraint change can call into the control being destroyed.
  if (peer_) peer_->Mute();
  font_.OnChange = nullptr;
  constraints_.OnChange = nullptr;
  if (parent_ != nullptr) {
    TWinControl* parent = parent_;
    // parent_ stays set until RemoveControl returns and is cleared only afterwards.
    parent->RemoveControl(this);
    parent_ = nullptr;
  }
}

TForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_ != nullptr) c = c->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetParent(TWinControl* parent) {
  // Ignored when the parent is unchanged or when the control is asked to be its own parent.
  if (parent == parent_ || parent == this) return;
  if (parent_ != nullptr) parent_->RemoveControl(this);
  parent_ = parent;
  // A non-null parent must already have a peer, because its widget becomes the parent widget of
  // this one.
  if (peer_) peer_->SetParentWidget(parent != nullptr ? parent->Peer()->Widget() : nullptr);
  if (parent_ != nullptr) {
    parent_->InsertControl(this);
    // A control that follows its parent's colour takes the new parent's colour at once.
    if (parentColor_) ParentColorChanged(parent_->Color());
  }
  // Geometry is resent because left_ and top_ are relative to the parent's origin, and visibility
  // is reapplied after the reparent.
  SyncPeerGeometry();
  if (peer_) peer_->SetShown(visible_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become 0 before the constraints clamp them.
  width = constraints_.ClampWidth(std::max(0, width));
  height = constraints_.ClampHeight(std::max(0, height));
  // The comparison uses the clamped values, so a call that changes nothing after clamping fires no
  // events.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  SyncPeerGeometry();
  // A pure move only syncs the peer and tells the parent; BoundsResized and then Resize run only
  // after a size change.
  if (resized) {
    BoundsResized();
    Resize();
  }
  // The parent hears last, after this control's own children were re-aligned and OnResize fired.
  if (parent_ != nullptr) parent_->ChildBoundsChanged(this);
}

void TControl::WindowResized(int clientWidth, int clientHeight) {
  const TRect insets = NonClientInsets();
  const int rawWidth = clientWidth + insets.Left + insets.Right;
  const int rawHeight = clientHeight + insets.Top + insets.Bottom;
  const int width = constraints_.ClampWidth(rawWidth);
  const int height = constraints_.ClampHeight(rawHeight);
  const bool changed = width != width_ || height != height_;
  // Compared against ClientWidth and ClientHeight, which still read the old width_ and height_, so
  // this must run before they are overwritten.
  const bool clientResized = width - insets.Left - insets.Right != ClientWidth() ||
                             height - insets.Top - insets.Bottom != ClientHeight();
  // The window system already has this size: store it without sending it back. A frame that
  // appears when the window is shown changes the outer size only.
  width_ = width;
  // Example: client 200x100 with insets of 4 on every side gives 208x108; with MaxWidth 200 the
  // width clamps to 200, and the line below sends the clamped size back.
  height_ = height;
  // A window system that ignored the limits gets the clamped size back.
  if (width != rawWidth || height != rawHeight) SyncPeerGeometry();
  // Events fire only when both the outer size and the client size changed.
  if (!changed || !clientResized) return;
  BoundsResized();
  Resize();
}

void TControl::WindowMoved(int left, int top) {
  // Stored only, since the window system has already placed the window.
  left_ = left;
  top_ = top;
}

int TControl::ClientWidth() const {
  const TRect i = NonClientInsets();
  // Outer width less the left and right insets, never below 0.
  return std::max(0, width_ - i.Left - i.Right);
}

int TControl::ClientHeight() const {
  const TRect i = NonClientInsets();
  return std::max(0, height_ - i.Top - i.Bottom);
}

void TControl::SetClientWidth(int width) {
  const TRect i = NonClientInsets();
  // Adds the insets so the client area gets the requested width, still subject to clamping in
  // SetBounds.
  SetWidth(width + i.Left + i.Right);
}

void TControl::SetClientHeight(int height) {
  const TRect i = NonClientInsets();
  SetHeight(height + i.Top + i.Bottom);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  const TAlign old = align_;
  align_ = align;
  if (parent_ == nullptr) return;
  // Nothing is re-aligned without a parent. Switching to alNone re-aligns the siblings only if the
  // control was aligned before; any other value re-aligns with this control named.
  if (align_ == TAlign::alNone) {
    // The last aligned size stays; the others move into the freed space.
    if (old != TAlign::alNone) parent_->Realign();
    return;
  }
  parent_->Realign(this);
}

void TControl::ApplyConstraints() {
  if (peer_) {
    peer_->SetSizeLimits(constraints_.MinWidth(), constraints_.MinHeight(),
                         constraints_.MaxWidth(), constraints_.MaxHeight());
  }
  // SetBounds on the current rect forces the stored size inside the new limits, and returns early
  // when it already fits.
  SetBounds(left_, top_, width_, height_);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (peer_) peer_->SetShown(visible);
  VisibleChanged();
  // Only an aligned control makes the parent re-align, because its space is taken or freed with
  // its visibility.
  if (parent_ != nullptr && align_ != TAlign::alNone) parent_->Realign(this);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (peer_) peer_->Widget()->setEnabled(enabled);
  EnabledChanged();
}

void TControl::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (peer_) peer_->SetText(caption_);
  TextChanged();
}

void TControl::TextFromWindow(std::string_view caption) {
  if (caption == caption_) return;
  // Unlike SetCaption, the text is not sent to the peer, so it never echoes back into the widget
  // that produced it.
  caption_ = caption;
  TextChanged();
}

void TControl::SetColor(TColor color) {
  // Cleared even when the colour equals the current one: an explicit colour always stops following
  // the parent.
  parentColor_ = false;
  if (color == color_) return;
  color_ = color;
  ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  // Turning the flag off keeps the current colour.
  if (parentColor_ && parent_ != nullptr) ParentColorChanged(parent_->Color());
}

void TControl::ParentColorChanged(TColor color) {
  // Same as SetColor, except that parentColor_ stays as it is.
  if (color == color_) return;
  color_ = color;
  ColorChanged();
}

void TControl::SetHint(std::string_view hint) {
  hint_ = hint;
  // The tooltip carries the hint only while showHint_ is set; otherwise an empty string clears it.
  if (peer_) peer_->Widget()->setToolTip(showHint_ ? ToQt(hint_) : QString());
}

void TControl::SetShowHint(bool showHint) {
  showHint_ = showHint;
  // Copied to a std::string first because SetHint assigns hint_ from its argument, and a view of
  // hint_ itself would alias the string being overwritten.
  SetHint(std::string(hint_));
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (peer_) peer_->Widget()->setCursor(QCursor(QtCursor(cursor)));
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  // The old menu stops notifying, and the new one is registered so that Removed can clear
  // popupMenu_ when it goes away.
  if (popupMenu_ != nullptr) RemoveFreeNotification(popupMenu_);
  popupMenu_ = menu;
  if (menu != nullptr) FreeNotification(menu);
}

void TControl::Removed(TComponent* other) {
  if (other == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Invalidate() {
  if (peer_) peer_->Widget()->update();
}

void TControl::Update() {
  // Paints immediately, but only when the widget is visible.
  if (peer_ && peer_->Widget()->isVisible()) peer_->Widget()->repaint();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  // The parent's child list and the widget stacking order are both changed, so that they stay in
  // step.
  if (parent_ != nullptr) parent_->MoveToFront(this);
  if (peer_) peer_->Raise();
}

void TControl::SendToBack() {
  if (parent_ != nullptr) parent_->MoveToBack(this);
  if (peer_) peer_->Lower();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

bool TControl::MouseWheel(TShiftState /*shift*/, int /*wheelDelta*/, int /*x*/, int /*y*/) {
  // The base control never uses the wheel, so it passes on.
  return false;
}

bool TControl::DialogChar(char /*key*/) { return false; }

void TControl::PaintWindow(TCanvas& /*canvas*/) {}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::TextChanged() { Invalidate(); }
void TControl::EnabledChanged() { Invalidate(); }
void TControl::VisibleChanged() {}

void TControl::FontChanged() {
  if (peer_) peer_->SetFont(font_);
  Invalidate();
}

void TControl::ColorChanged() {
  if (peer_) peer_->SetColor(ColorToRGB(color_));
  Invalidate();
}

void TControl::BoundsResized() {}

void TControl::AttachPeer(std::unique_ptr<ControlPeer> peer) {
  // The peer must not be null. The new widget gets the current font and starts hidden, and
  // SetParent later shows it according to visible_.
  peer_ = std::move(peer);
  peer_->SetFont(font_);
  peer_->Widget()->hide();
}

void TControl::SyncPeerGeometry() {
  if (!peer_) return;
  if (parent_ == nullptr) {
    peer_->SetGeometry(BoundsRect());
    return;
  }
  const TPoint origin = parent_->ChildOrigin();
  // Example: parent origin (2, 20) with left_ 10 and top_ 5 puts the widget at (12, 25).
  peer_->SetGeometry(Bounds(origin.X + left_, origin.Y + top_, width_, height_));
}

}  // namespace plevorin
