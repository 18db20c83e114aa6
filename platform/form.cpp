/*
 * Builds a top-level window on a painted peer and manages its life. Showing it centres it for the
 * centring positions, and Close lets OnClose choose hide, minimise, free or nothing. Destruction
 * fires OnDestroy at most once, either from BeforeDestruction or from the destructor. The form
 * keeps one active control: SetActiveControl fires exit on the old control before enter on the new
 * one, and ControlRemoved clears it when the removed control is that control or one of its
 * parents. Accelerator characters go to the child tree depth first, last child first.
 */
#include "platform/form.h"

#include <QWidget>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/qt/control_peer.h"
#include "platform/qt/qt_text.h"
#include "platform/screen.h"

namespace plevorin {

// Peer() is used in this constructor, so the peer is attached first; the form then starts hidden,
// set quietly, at 320 by 240.
TForm::TForm(TComponent* owner) : TWinControl(owner) {
  auto peer = MakePaintedPeer(*this);
  peer->SetTopLevel(true);
  AttachPeer(std::move(peer));
  SetVisibleQuietly(false);
  SetBounds(0, 0, 320, 240);
  Peer()->Widget()->setAcceptDrops(true);
}

void TForm::DataDropped(const TDropData& data) {
  if (OnDropData) OnDropData(this, data);
}

TForm::~TForm() {
  // From here on destroying_ makes SetActiveControl and ControlRemoved do nothing; OnDestroy fires
  // below only if BeforeDestruction has not fired it already.
  destroying_ = true;
  if (Peer() != nullptr) Peer()->Mute();
  Application().FormDestroyed(this);
  if (!destroyReported_ && OnDestroy) OnDestroy(this);
  activeControl_ = nullptr;
}

void TForm::BeforeDestruction() {
  // Marks the event as reported so the destructor does not fire OnDestroy a second time.
  destroyReported_ = true;
  if (OnDestroy) OnDestroy(this);
}

void TForm::SetPosition(TPosition position) { position_ = position; }

void TForm::SetFormBorderStyle(TFormBorderStyle style) { formBorderStyle_ = style; }

TRect TForm::NonClientInsets() const {
  return Peer() != nullptr ? Peer()->FrameMargins() : TRect{};
}

void TForm::SetActiveControl(TWinControl* control) {
  // Setting the same control again fires nothing.
  if (control == activeControl_ || destroying_) return;
  TWinControl* previous = activeControl_;
  activeControl_ = control;
  if (previous != nullptr) {
    // The old control's exit and repaint come before the new control's focus, enter and repaint; a
    // control without a peer still gets OnEnter but no window focus.
    previous->DoExit();
    previous->Invalidate();
  }
  if (control != nullptr) {
    if (control->Peer() != nullptr) control->Peer()->Widget()->setFocus(Qt::OtherFocusReason);
    control->DoEnter();
    control->Invalidate();
  }
}

void TForm::ControlRemoved(TControl* control) {
  if (destroying_ || activeControl_ == nullptr) return;
  // Walks up from the active control through its parents, so removing the active control or any
  // container holding it clears the focus, without firing OnExit.
  for (const TControl* c = activeControl_; c != nullptr; c = c->Parent()) {
    if (c == control) {
      activeControl_ = nullptr;
      return;
    }
  }
}

namespace {

bool OfferDialogChar(TWinControl& container, char key) {
  // Runs from the last child to the first, so the top of the z-order goes first; a hidden child
  // and all its children are skipped, and a window control is offered the key before its own
  // children.
  for (int i = container.ControlCount() - 1; i >= 0; --i) {
    TControl* c = container.Controls(i);
    if (!c->Visible()) continue;
    if (c->DialogChar(key)) return true;
    if (auto* win = dynamic_cast<TWinControl*>(c); win != nullptr && OfferDialogChar(*win, key)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool TForm::DialogCharToControls(char key) { return OfferDialogChar(*this, key); }

void TForm::SetVisible(bool visible) {
  // Positioning happens only on the change from hidden to shown, before the base shows the window;
  // OnShow fires on every call with true, even when already visible.
  if (visible && !Visible()) ApplyPosition();
  TWinControl::SetVisible(visible);
  if (visible && OnShow) OnShow(this);
}

void TForm::ApplyPosition() {
  // Each centring position centres on the screen; e.g. a 320-wide form on a 1920-wide screen gets
  // left (1920 - 320) / 2 = 800. Other positions leave the bounds alone.
  if (position_ != TPosition::poScreenCenter && position_ != TPosition::poDesktopCenter &&
      position_ != TPosition::poMainFormCenter) {
    return;
  }
  TScreen& screen = Screen();
  SetBounds((screen.Width() - Width()) / 2, (screen.Height() - Height()) / 2, Width(), Height());
}

void TForm::Close() {
  // caHide is the default, which the handler can change through its reference argument.
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  switch (action) {
    case TCloseAction::caNone:
      return;
    case TCloseAction::caHide:
      Hide();
      break;
    case TCloseAction::caMinimize:
      // Minimising returns before the main-form check, so minimising the main form keeps the
      // application running; caNone returns the same way.
      Peer()->Widget()->showMinimized();
      return;
    case TCloseAction::caFree:
      Hide();
      Release();
      break;
  }
  // Both hiding and freeing the main form end the application.
  if (Application().MainForm() == this) Application().Terminate();
}

void TForm::Release() { Application().ReleaseLater(this); }

void TForm::AfterConstruction() {
  if (OnCreate) OnCreate(this);
}

void TForm::PaintWindow(TCanvas& canvas) {
  canvas.Brush().Color = Color();
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.FillRect(ClientRect());
}

void TForm::TextChanged() { Peer()->Widget()->setWindowTitle(ToQt(Caption())); }

}  // namespace plevorin
