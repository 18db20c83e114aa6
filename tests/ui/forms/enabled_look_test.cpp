/*
 * Tests ColorControls and ApplyEnabledLook, which give edits, check boxes and gradient buttons an
 * enabled or a disabled look taken from their container. The fixture places one of each on the
 * form and on a panel of a different colour. On<T> picks a control by type, so each expectation
 * states whose colour applies. Enabled controls get their normal colours, border and 3D look, and
 * buttons shade from their container. Disabled controls take the container's colour two shades
 * darker.
 */
#include "ui/forms/enabled_look.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/colors.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "ui/GradBtn/grad_btn.h"

namespace plevorin {
namespace {

constexpr TColor kFormColor = RGB(200, 220, 240);
constexpr TColor kPanelColor = RGB(120, 160, 90);

// Applies Darken by one step twice.
TColor TwoShadesDarker(TColor c) {
  return Darken(Darken(c, 1), 1);
}

// A form with an edit, a check box and a gradient button on it, and the same three on a panel.
class EnabledLookTest : public testing::Test {
 protected:
  EnabledLookTest() {
    form_->SetColor(kFormColor);
    panel_.SetParent(form_.get());
    panel_.SetColor(kPanelColor);
    for (TWinControl* parent :
         {static_cast<TWinControl*>(form_.get()), static_cast<TWinControl*>(&panel_)}) {
      auto& edit = Make<TEdit>(*form_);
      edit.SetParent(parent);
      auto& box = Make<TCheckBox>(*form_);
      box.SetParent(parent);
      auto& button = Make<TGradBtn>(*form_);
      button.SetParent(parent);
    }
  }
  template <class T>
  T& On(TWinControl& parent) {
    // Returns the first child of type T. It throws when there is none, so a missing control fails
    // the test instead of dereferencing null.
    for (int i = 0; i < parent.ControlCount(); ++i) {
      if (auto* c = dynamic_cast<T*>(parent.Controls(i)); c != nullptr) return *c;
    }
    throw std::logic_error("no such control");
  }

  Owned<TForm> form_ = MakeUnowned<TForm>();
  // Declared after form_, which it needs as owner; members are initialised in declaration order.
  TPanel& panel_ = Make<TPanel>(*form_);
};

// The controls start with a wrong look, and ColorControls must replace it.
TEST_F(EnabledLookTest, EnabledControlsGetTheirNormalLook) {
  On<TEdit>(panel_).SetColor(clRed);
  On<TEdit>(panel_).SetBorderStyle(TBorderStyle::bsNone);
  On<TCheckBox>(panel_).SetColor(clRed);
  On<TCheckBox>(panel_).SetCtl3D(false);
  ColorControls(*form_);
  EXPECT_EQ(On<TEdit>(panel_).Color(), clWindow);
  EXPECT_EQ(On<TEdit>(panel_).BorderStyle(), TBorderStyle::bsSingle);
  EXPECT_TRUE(On<TCheckBox>(panel_).ParentColor());
  EXPECT_EQ(On<TCheckBox>(panel_).Color(), kPanelColor);
  EXPECT_TRUE(On<TCheckBox>(panel_).Ctl3D());
  EXPECT_EQ(On<TGradBtn>(*form_).BeginColor(), TwoShadesDarker(kFormColor));
  EXPECT_EQ(On<TGradBtn>(panel_).BeginColor(), TwoShadesDarker(kPanelColor));
  EXPECT_EQ(On<TGradBtn>(panel_).EndColor(), clWhite);
  EXPECT_TRUE(On<TGradBtn>(panel_).Font().Style().Has(TFontStyle::fsBold));
}

TEST_F(EnabledLookTest, DisabledControlsTakeTheirContainersColourTwoShadesDarker) {
  for (TWinControl* parent :
       {static_cast<TWinControl*>(form_.get()), static_cast<TWinControl*>(&panel_)}) {
    On<TEdit>(*parent).SetEnabled(false);
    On<TCheckBox>(*parent).SetEnabled(false);
    On<TGradBtn>(*parent).SetEnabled(false);
  }
  ColorControls(*form_);
  EXPECT_EQ(On<TEdit>(*form_).Color(), TwoShadesDarker(kFormColor));
  EXPECT_EQ(On<TEdit>(panel_).Color(), TwoShadesDarker(kPanelColor));
  EXPECT_EQ(On<TCheckBox>(panel_).Color(), TwoShadesDarker(kPanelColor));
  EXPECT_FALSE(On<TCheckBox>(panel_).Ctl3D());
  EXPECT_EQ(On<TGradBtn>(panel_).BeginColor(), clSilver);
  EXPECT_EQ(On<TGradBtn>(panel_).EndColor(), clGray);
  EXPECT_TRUE(On<TGradBtn>(panel_).Font().Style().Empty());
}

// The expected colour is darkened from ColorToRGB(clBtnFace), not from the system colour's code.
TEST_F(EnabledLookTest, ASystemColourIsResolvedBeforeItIsDarkened) {
  form_->SetColor(clBtnFace);
  On<TEdit>(*form_).SetEnabled(false);
  ColorControls(*form_);
  EXPECT_EQ(On<TEdit>(*form_).Color(), TwoShadesDarker(ColorToRGB(clBtnFace)));
}

// An edit named EditFolderData keeps its own colour while enabled and takes the passed colour only
// when disabled.
TEST_F(EnabledLookTest, FolderEditsKeepTheirColourWhileEnabled) {
  TEdit& edit = On<TEdit>(*form_);
  edit.SetName("EditFolderData");
  edit.SetColor(clSilver);
  ApplyEnabledLook(edit, clRed);
  EXPECT_EQ(edit.Color(), clSilver);
  edit.SetEnabled(false);
  ApplyEnabledLook(edit, clRed);
  EXPECT_EQ(edit.Color(), clRed);
}

// A label is not one of the handled kinds, so even when disabled it keeps its colour.
TEST_F(EnabledLookTest, OtherKindsAreLeftAlone) {
  auto& label = Make<TLabel>(*form_);
  label.SetParent(form_.get());
  label.SetColor(clLime);
  label.SetEnabled(false);
  ApplyEnabledLook(label, clRed);
  EXPECT_EQ(label.Color(), clLime);
}

// With no form yet, the call does nothing. Once a form exists, its disabled edit is coloured from
// that form. The form is then freed.
TEST_F(EnabledLookTest, ColorFirstFormControlsColoursTheMainForm) {
  ColorFirstFormControls();  // no form of the application yet: nothing happens
  auto& main = Application().CreateForm<TForm>();
  main.SetColor(kFormColor);
  auto& edit = Make<TEdit>(main);
  edit.SetParent(&main);
  edit.SetEnabled(false);
  ColorFirstFormControls();
  EXPECT_EQ(edit.Color(), TwoShadesDarker(kFormColor));
  FreeComponent(&main);
}

}  // namespace
}  // namespace plevorin
