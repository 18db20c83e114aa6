// A control with a window of its own: it holds child controls in z-order, places the aligned
// ones, takes the keyboard focus and receives keys. Freeing it frees its remaining children.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/control.h"

namespace plevorin {

enum class TBorderStyle { bsNone, bsSingle };

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  [[nodiscard]] int ControlCount() const { return static_cast<int>(controls_.size()); }
  [[nodiscard]] TControl* Controls(int index) const;

  // The area in which aligned children are placed; the client rectangle unless a subclass
  // insets it (bevels, inner border).
  [[nodiscard]] virtual TRect AlignRect() const { return ClientRect(); }
  // Places the aligned children: top ones from the top down, then bottom, left, right, and
  // the client-aligned ones into what is left. Within one alignment the current position
  // decides the order; `changed`, the child whose change asked for the alignment, wins ties.
  void Realign(TControl* changed = nullptr);
  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();
  // Where a child's Left 0 / Top 0 lies in this control's window.
  [[nodiscard]] virtual TPoint ChildOrigin() const;

  [[nodiscard]] TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  // A three-dimensional (two-pixel) single border instead of a flat one-pixel line.
  [[nodiscard]] bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool ctl3D);
  [[nodiscard]] TRect NonClientInsets() const override;
  [[nodiscard]] bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }

  [[nodiscard]] bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  [[nodiscard]] int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
  // The control is its form's active control.
  [[nodiscard]] bool Focused() const;
  [[nodiscard]] bool CanFocus() const;
  // Makes this the form's active control; OnExit of the previous and OnEnter of this fire.
  virtual void SetFocus();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  virtual void KeyDown(std::uint16_t& key, TShiftState shift);
  virtual void KeyUp(std::uint16_t& key, TShiftState shift);
  virtual void KeyPress(char& key);
  // Focus arrives and leaves; both repaint nothing by themselves.
  virtual void DoEnter();
  virtual void DoExit();

  // Paints the single border around the client area.
  virtual void PaintBorder(TCanvas& canvas);
  // Paints the control as its window shows it, children included, with its top-left corner
  // at (x, y) of the canvas; works while the control is hidden, so a test can take a picture
  // of a whole form off screen.
  void PaintTo(TCanvas& canvas, int x, int y);

 protected:
  void BoundsResized() override;
  void ColorChanged() override;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void ChildBoundsChanged(TControl* child);
  void MoveToFront(TControl* control);
  void MoveToBack(TControl* control);

  std::vector<TControl*> controls_;
  bool destroying_ = false;
  int alignDisabled_ = 0;
  bool aligning_ = false;
  bool alignPending_ = false;
  TBorderStyle borderStyle_ = TBorderStyle::bsNone;
  bool ctl3D_ = true;
  bool doubleBuffered_ = false;
  bool tabStop_ = false;
  int tabOrder_ = 0;
};

}  // namespace plevorin
