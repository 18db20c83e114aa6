/*
 * Keeps a control's children in a z-ordered list and places the aligned ones inside AlignRect, one
 * alignment at a time, shrinking a free rectangle as each child is placed. Children enter and
 * leave the list through TControl, a friend, which calls InsertControl, RemoveControl and
 * ChildBoundsChanged; each of these may start a realign. The aligning_ flag keeps the size changes
 * made during placement from starting another pass. DisableAlign and EnableAlign nest through a
 * counter, and a realign requested in between is remembered and runs when the counter returns to
 * zero. The border style and Ctl3D set the non-client insets, the child origin and the painted
 * frame.
 */
#include "platform/win_control.h"

#include <QWidget>
#include <algorithm>

#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/qt/control_peer.h"
#include "platform/qt/qt_paint.h"

namespace plevorin {
namespace {

// Top and bottom children take the full width first, left and right then share the height that
// remains, and client children take whatever is left.
constexpr TAlign kAlignOrder[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                                  TAlign::alClient};

// Whether c1 is stacked before c2 (which is already in the list) within one alignment.
bool InsertBefore(const TControl& c1, const TControl& c2, TAlign align) {
  switch (align) {
    case TAlign::alTop:
      return c1.Top() < c2.Top();
    case TAlign::alBottom:
      return c1.Top() + c1.Height() >= c2.Top() + c2.Height();
    case TAlign::alLeft:
      return c1.Left() < c2.Left();
    case TAlign::alRight:
      return c1.Left() + c1.Width() >= c2.Left() + c2.Width();
    default:
      return false;
  }
}

// Each child keeps its own height (top, bottom) or width (left, right), spans the free rectangle
// across, and the rectangle shrinks by that amount. For example, with a free area 0..300 high, a
// top child 40 high lands at Top 0 and leaves 40..300. alClient does not shrink the rectangle, so
// every client child gets the same area.
void Place(TControl& c, TAlign align, TRect& rect) {
  switch (align) {
    case TAlign::alTop:
      c.SetBounds(rect.Left, rect.Top, rect.Width(), c.Height());
      rect.Top += c.Height();
      break;
    case TAlign::alBottom:
      c.SetBounds(rect.Left, rect.Bottom - c.Height(), rect.Width(), c.Height());
      rect.Bottom -= c.Height();
      break;
    case TAlign::alLeft:
      c.SetBounds(rect.Left, rect.Top, c.Width(), rect.Height());
      rect.Left += c.Width();
      break;
    case TAlign::alRight:
      c.SetBounds(rect.Right - c.Width(), rect.Top, c.Width(), rect.Height());
      rect.Right -= c.Width();
      break;
    case TAlign::alClient:
      c.SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
      break;
    case TAlign::alNone:
      break;
  }
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  if (Peer() != nullptr) Peer()->Mute();
  // With destroying_ set, RemoveControl skips realigning while the children are freed one by one.
  destroying_ = true;
  while (!controls_.empty()) {
    // The last child is taken on each pass because every FreeComponent shrinks controls_ under the
    // loop.
    TControl* last = controls_.back();
    // Freeing it removes it from this list and from its owner's.
    FreeComponent(last);
  }
}

TControl* TWinControl::Controls(int index) const {
  // An out-of-range index gives nullptr instead of failing.
  if (index < 0 || index >= ControlCount()) return nullptr;
  return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  // A new child goes on top of the z-order; an aligned one is passed as `changed`, so its current
  // position decides its place within its alignment.
  if (control->Align() != TAlign::alNone) Realign(control);
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // The form is told even during destruction; realigning is skipped then, and also for unaligned
  // or hidden children, whose removal frees no space.
  if (TForm* form = ParentForm(); form != nullptr) form->ControlRemoved(control);
  if (!destroying_ && control->Align() != TAlign::alNone && control->Visible()) Realign();
}

// The end of controls_ is the front of the z-order, and the start is the back.
void TWinControl::MoveToFront(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  controls_.push_back(control);
}

void TWinControl::MoveToBack(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  controls_.insert(controls_.begin(), control);
}

void TWinControl::ChildBoundsChanged(TControl* child) {
  // Sizes set while placing are the placement itself.
  if (aligning_ || child->Align() == TAlign::alNone || !child->Visible()) return;
  // Passing the child lets its new position decide its place among the children of the same
  // alignment.
  Realign(child);
}

void TWinControl::EnableAlign() {
  // An unmatched EnableAlign leaves the counter at zero, not below it.
  if (alignDisabled_ > 0) --alignDisabled_;
  if (alignDisabled_ == 0 && alignPending_) Realign();
}

void TWinControl::Realign(TControl* changed) {
  if (alignDisabled_ > 0 || aligning_) {
    // Only a realign requested while alignment is disabled is remembered; one requested during
    // placement is dropped, because the pass already under way is placing the children.
    alignPending_ = alignDisabled_ > 0;
    return;
  }
  alignPending_ = false;
  aligning_ = true;
  TRect rect = AlignRect();
  for (TAlign align : kAlignOrder) {
    std::vector<TControl*> group;
    // The changed child goes into the group first and is skipped in the scan, so only children
    // that InsertBefore puts ahead of it come before it; it must still be a visible child of this
    // control.
    if (changed != nullptr && changed->Align() == align && changed->Visible() &&
        changed->Parent() == this) {
      group.push_back(changed);
    }
    for (TControl* c : controls_) {
      if (c == changed || c->Align() != align || !c->Visible()) continue;
      auto at = group.begin();
      while (at != group.end() && !InsertBefore(*c, **at, align)) ++at;
      group.insert(at, c);
    }
    for (TControl* c : group) Place(*c, align, rect);
  }
  aligning_ = false;
}

TPoint TWinControl::ChildOrigin() const {
  // Children start inside the border, for example at (2, 2) with a 3D single border.
  const TRect i = NonClientInsets();
  return TPoint{i.Left, i.Top};
}

void TWinControl::SetBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  // The child origin moved with the insets, so each child's window is placed again, and
  // BoundsResized then realigns the children within the new area.
  for (TControl* c : controls_) c->SyncPeerGeometry();
  BoundsResized();
  Invalidate();
}

void TWinControl::SetCtl3D(bool ctl3D) {
  if (ctl3D == ctl3D_) return;
  ctl3D_ = ctl3D;
  // Without a border, Ctl3D changes no insets, so only a repaint is needed.
  if (borderStyle_ == TBorderStyle::bsNone) {
    Invalidate();
    return;
  }
  for (TControl* c : controls_) c->SyncPeerGeometry();
  BoundsResized();
  Invalidate();
}

TRect TWinControl::NonClientInsets() const {
  if (borderStyle_ == TBorderStyle::bsNone) return TRect{};
  // A single border gives insets of 2 on every side with Ctl3D and 1 without it.
  const int b = ctl3D_ ? 2 : 1;
  return TRect{b, b, b, b};
}

void TWinControl::PaintBorder(TCanvas& canvas) {
  if (borderStyle_ == TBorderStyle::bsNone) return;
  TRect r = Bounds(0, 0, Width(), Height());
  // The 3D style draws two one-pixel bevel frames from the same rectangle variable; the flat style
  // draws a single frame-coloured line.
  if (ctl3D_) {
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, r, cl3DDkShadow, cl3DLight, 1);
  } else {
    Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
  }
}

void TWinControl::PaintTo(TCanvas& canvas, int x, int y) {
  if (Peer() == nullptr) return;
  // render draws the widget, its background and its child widgets onto the canvas's painter at (x,
  // y); without a peer nothing is painted.
  Peer()->Widget()->render(&CanvasPainter(canvas), QPoint(x, y), QRegion(),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void TWinControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  // A tab stop takes focus by Tab and by click; other controls take it only by click.
  if (Peer() != nullptr) Peer()->Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TWinControl::Focused() const {
  const TForm* form = ParentForm();
  // A form never counts as focused itself, even when it is its own active control.
  return form != nullptr && form != this && form->ActiveControl() == this;
}

bool TWinControl::CanFocus() const {
  // Walks up the parent chain: any disabled control blocks focus, and so does any hidden one
  // except the topmost, parentless one, so controls on a form not yet shown can still take focus.
  for (const TControl* c = this; c != nullptr; c = c->Parent()) {
    if (!c->Visible() && c->Parent() != nullptr) return false;
    if (!c->Enabled()) return false;
  }
  return ParentForm() != nullptr;
}

void TWinControl::SetFocus() {
  // Does nothing without a form, or when called on the form itself.
  if (TForm* form = ParentForm(); form != nullptr && form != this) form->SetActiveControl(this);
}

void TWinControl::KeyDown(std::uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(std::uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

// Every size change realigns the children.
void TWinControl::BoundsResized() { Realign(); }

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* c : controls_) {
    // Only children that follow their parent's colour receive the new one.
    if (c->ParentColor()) c->ParentColorChanged(Color());
  }
}

}  // namespace plevorin
