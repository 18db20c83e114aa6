// The base of every visible control: position and size inside the parent's client area, the
// client area inside the border, alignment in the parent, size constraints, visibility, colour,
// font, caption and the mouse events. The window-system side sits behind a peer that the
// control keeps in step.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/colors.h"
#include "platform/component.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/size_constraints.h"
#include "platform/types.h"

namespace plevorin {

class ControlPeer;
class TCanvas;
class TForm;
class TPopupMenu;
class TWinControl;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TCursor { crDefault, crArrow, crHandPoint, crIBeam, crHourGlass, crSizeWE, crSizeNS };

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  [[nodiscard]] TWinControl* Parent() const { return parent_; }
  // Moves the control into another parent's child list (on top of its z-order).
  void SetParent(TWinControl* parent);
  // The form the control sits on (itself for a form); null when it is on none.
  [[nodiscard]] TForm* ParentForm() const;

  [[nodiscard]] int Left() const { return left_; }
  [[nodiscard]] int Top() const { return top_; }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  // Sizes below 0 become 0, then the constraints apply. After a real size change the children
  // are re-aligned and OnResize fires; an aligned control then has its parent re-align.
  virtual void SetBounds(int left, int top, int width, int height);
  [[nodiscard]] TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }

  // The border that the window system draws around the client area, per side.
  [[nodiscard]] virtual TRect NonClientInsets() const { return TRect{}; }
  [[nodiscard]] int ClientWidth() const;
  [[nodiscard]] int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  [[nodiscard]] TRect ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

  [[nodiscard]] TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  [[nodiscard]] TSizeConstraints& Constraints() { return constraints_; }
  [[nodiscard]] const TSizeConstraints& Constraints() const { return constraints_; }

  [[nodiscard]] bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  [[nodiscard]] const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  [[nodiscard]] const std::string& Text() const { return caption_; }
  void SetText(std::string_view text) { SetCaption(text); }

  [[nodiscard]] TColor Color() const { return color_; }
  void SetColor(TColor color);
  // While true the colour follows the parent's colour.
  [[nodiscard]] bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);
  [[nodiscard]] TFont& Font() { return font_; }
  [[nodiscard]] const TFont& Font() const { return font_; }

  [[nodiscard]] const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view hint);
  [[nodiscard]] bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint);
  [[nodiscard]] TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // Shown on a right click, with this control as its PopupComponent.
  [[nodiscard]] TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // Asks for a repaint on the next pass of the message loop.
  virtual void Invalidate();
  // Paints pending changes now.
  void Update();
  void Repaint();
  // Top of the parent's z-order, and bottom; the order also decides ties in alignment.
  void BringToFront();
  void SendToBack();

  TNotifyEvent OnResize;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Input as the window system delivers it, in the order it does: a left-button release over
  // the control calls Click before MouseUp. Tests drive controls through these as well.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Click();
  virtual void DblClick();
  // A turn of the mouse wheel over the control: 120 a notch, positive away from the person.
  // True when the control used it; otherwise it goes on to the window under the control.
  virtual bool MouseWheel(TShiftState shift, int wheelDelta, int x, int y);
  // An Alt+letter accelerator offered by the form; true when this control took it.
  virtual bool DialogChar(char key);

  // Painting of the window's client area, for controls that draw themselves.
  virtual void PaintWindow(TCanvas& canvas);
  [[nodiscard]] ControlPeer* Peer() const { return peer_.get(); }
  // The window system resized a top-level window (client size in pixels) or moved it (outer
  // top-left on the screen).
  void WindowResized(int clientWidth, int clientHeight);
  void WindowMoved(int left, int top);
  // The window itself changed the text (typing): stored and reported, not sent back.
  void TextFromWindow(std::string_view text);

 protected:
  // After a real size change, once the children are re-aligned: fires OnResize.
  virtual void Resize();
  virtual void TextChanged();
  virtual void EnabledChanged();
  virtual void VisibleChanged();
  virtual void FontChanged();
  virtual void ColorChanged();
  // After a size change, before Resize; containers re-align their children here.
  virtual void BoundsResized();
  void Removed(TComponent* other) override;

  void AttachPeer(std::unique_ptr<ControlPeer> peer);
  // The initial visibility of a control that starts hidden (forms), without any effect.
  void SetVisibleQuietly(bool visible) { visible_ = visible; }
  void SyncPeerGeometry();

 private:
  friend class TWinControl;
  void ParentColorChanged(TColor color);
  void ApplyConstraints();

  std::unique_ptr<ControlPeer> peer_;
  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = TAlign::alNone;
  TSizeConstraints constraints_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TFont font_;
  std::string hint_;
  bool showHint_ = false;
  TCursor cursor_ = TCursor::crDefault;
  TPopupMenu* popupMenu_ = nullptr;
};

}  // namespace plevorin
