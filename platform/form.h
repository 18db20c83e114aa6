// A top-level window. Width and Height include the frame that the window system adds once the
// form is shown (none off screen); the client area holds the controls. Forms are created
// through TApplication::CreateForm, which fires OnCreate once the form is built.
#pragma once

#include <string_view>

#include "platform/drop_data.h"
#include "platform/win_control.h"

namespace plevorin {

enum class TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter };
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  // Fires OnDestroy first.
  ~TForm() override;

  [[nodiscard]] TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  [[nodiscard]] TFormBorderStyle FormBorderStyle() const { return formBorderStyle_; }
  void SetFormBorderStyle(TFormBorderStyle style);
  [[nodiscard]] bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool on) { autoScroll_ = on; }
  [[nodiscard]] bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on) { autoSize_ = on; }
  [[nodiscard]] int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width) { borderWidth_ = width; }

  [[nodiscard]] TRect NonClientInsets() const override;
  [[nodiscard]] TPoint ChildOrigin() const override { return TPoint{}; }

  [[nodiscard]] TWinControl* ActiveControl() const { return activeControl_; }
  // OnExit of the previous control and OnEnter of the new one fire; null clears the focus.
  void SetActiveControl(TWinControl* control);
  // Offers an accelerator character to the controls, depth first in z-order; true when one
  // took it.
  bool DialogCharToControls(char key);

  void SetVisible(bool visible) override;
  // OnClose decides: hide (the default), free (on the next pass of the message loop),
  // minimise or nothing. Closing the main form ends the application's message loop.
  void Close();
  // Frees the form once the current event has been handled.
  void Release();

  // Fired by TApplication::CreateForm after construction.
  void AfterConstruction();
  void PaintWindow(TCanvas& canvas) override;
  // Fires OnDestroy while the whole form still exists.
  void BeforeDestruction() override;

  // Something was dropped onto the window where no control took it: fires OnDropData. The
  // window takes drops only while OnDropData is assigned.
  void DataDropped(const TDropData& data);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TCloseEvent OnClose;
  TDropEvent OnDropData;

 protected:
  void TextChanged() override;

 private:
  friend class TWinControl;
  void ControlRemoved(TControl* control);
  void ApplyPosition();

  TPosition position_ = TPosition::poDesigned;
  TFormBorderStyle formBorderStyle_ = TFormBorderStyle::bsSizeable;
  bool autoScroll_ = true;
  bool autoSize_ = false;
  int borderWidth_ = 0;
  TWinControl* activeControl_ = nullptr;
  bool destroying_ = false;
  bool destroyReported_ = false;
};

}  // namespace plevorin
