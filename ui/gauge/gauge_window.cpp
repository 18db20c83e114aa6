/*
 * Builds the progress window's control tree in code: a client-aligned gradient panel carries two
 * labels and a bordered bar frame, the frame holds the fill panel, and the fill holds a gradient
 * with the percentage label; a three-panel status bar sits below. Minimum and maximum height are
 * both kHeight, so only the width can be dragged. SetSizes sets the bar and label widths from the
 * client width and runs on creation and on every resize; closing frees the form.
 */
#include "ui/gauge/gauge_window.h"

#include "platform/label.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "ui/GPanel/gpanel.h"

namespace plevorin {
namespace {

// Used as the starting height and as both height constraints, which fixes the window's height.
constexpr int kHeight = 120;
constexpr int kMinWidth = 124;
// Gap on each side of the bar: SetSizes subtracts it twice, so a client width of 440 gives a
// 424-wide bar at left 8.
constexpr int kBarMargin = 8;
constexpr TColor kBackground = 13160661;

// Owner and parent may differ: the labels are owned by the form, which frees them, but are drawn
// inside GPanel2.
template <class T>
T& Place(TComponent& owner, TWinControl& parent, int left, int top) {
  T& control = Make<T>(owner);
  control.SetParent(&parent);
  control.SetLeft(left);
  control.SetTop(top);
  return control;
}

// SetSizes applies this again on each layout, not only at construction.
void SetDetailFont(TLabel& label) {
  label.Font().SetName("Courier New");
  label.Font().SetSize(8);
}

}  // namespace

TGaugeWindow::TGaugeWindow(TComponent* owner) : TForm(owner) {
  SetFormBorderStyle(TFormBorderStyle::bsSizeToolWin);
  SetBounds(0, 0, 456, kHeight);
  SetCaption("Processing...");
  SetColor(clSilver);
  Constraints().SetMinHeight(kHeight);
  Constraints().SetMaxHeight(kHeight);
  Constraints().SetMinWidth(kMinWidth);
  SetPosition(TPosition::poScreenCenter);
  Font().SetName("MS Sans Serif");
  Font().SetSize(8);

  GPanel2 = &Place<TGPanel>(*this, *this, 0, 0);
  GPanel2->SetHorizontal(false);
  GPanel2->SetPercent(60);
  GPanel2->SetColor(kBackground);
  GPanel2->SetColor_1(clSilver);
  GPanel2->SetColor_3(clSilver);
  GPanel2->SetBevelInner(TBevelCut::bvNone);
  GPanel2->SetBevelOuter(TBevelCut::bvNone);
  GPanel2->SetAlign(TAlign::alClient);

  Label1 = &Place<TLabel>(*this, *GPanel2, 9, 5);
  Label1->SetAutoSize(false);
  Label1->SetTransparent(true);

  FileLabel2 = &Place<TLabel>(*this, *GPanel2, 8, 56);
  FileLabel2->SetAutoSize(false);
  FileLabel2->SetTransparent(true);
  SetDetailFont(*FileLabel2);

  GradProgress1 = &Place<TPanel>(*this, *GPanel2, kBarMargin, 24);
  GradProgress1->SetHeight(25);
  GradProgress1->SetBevelOuter(TBevelCut::bvNone);
  GradProgress1->SetBorderStyle(TBorderStyle::bsSingle);
  GradProgress1->SetColor(clWhite);

  // Placed at -1,-1 inside the bordered frame, so it overlaps the frame's border by a pixel; its
  // width is not set here.
  Panel1 = &Place<TPanel>(*this, *GradProgress1, -1, -1);
  Panel1->SetHeight(25);
  Panel1->SetBevelOuter(TBevelCut::bvNone);
  Panel1->SetBorderStyle(TBorderStyle::bsSingle);

  // Sits at -1,-1 inside the fill as well, so it covers the fill's border.
  GPanel1 = &Place<TGPanel>(*this, *Panel1, -1, -1);
  GPanel1->SetHeight(27);

  Label2 = &Place<TLabel>(*this, *GPanel1, 54, 4);
  Label2->SetAlignment(TAlignment::taCenter);
  Label2->SetTransparent(true);
  Label2->Font().SetName("MS Sans Serif");
  Label2->Font().SetSize(8);
  Label2->Font().SetColor(clBlack);
  Label2->SetCaption("100%");

  StatusBar1 = &Make<TStatusBar>(*this);
  StatusBar1->SetParent(this);
  // Panels are added in order with widths 50, 80 and 50 (reports, elapsed, estimate).
  for (const int width : {50, 80, 50}) StatusBar1->Panels().Add().SetWidth(width);

  // Creation and resize share one handler, so the layout holds both at first show and after the
  // user drags the width.
  OnCreate = [this](TObject* sender) { SetSizes(sender); };
  OnResize = [this](TObject* sender) { SetSizes(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { Closeme(sender, action); };
}

// Bar width first, because both labels copy it: client width 300 gives a bar 284 wide at left 8,
// and both labels 284 wide.
void TGaugeWindow::SetSizes(TObject* /*sender*/) {
  GradProgress1->SetWidth(ClientWidth() - 2 * kBarMargin);
  GradProgress1->SetLeft(kBarMargin);
  Label1->SetWidth(GradProgress1->Width());
  FileLabel2->SetWidth(GradProgress1->Width());
  SetDetailFont(*FileLabel2);
  GPanel2->SetWidth(ClientWidth());
}

// caFree destroys the form on close instead of hiding it, so any pointer kept to it is dangling
// afterwards.
void TGaugeWindow::Closeme(TObject* /*sender*/, TCloseAction& action) {
  action = TCloseAction::caFree;
}

}  // namespace plevorin
