/*
 * Tests form lifetime, sizing, closing, focus, accelerator keys and mouse clicks. LoggingForm
 * writes its create and destroy events into a string the test owns, which shows when the form is
 * really destroyed. AcceleratedControl accepts only its own letter, so the tests can see how the
 * form routes Alt+letter keys down to nested controls.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/application.h"
#include "platform/custom_control.h"
#include "platform/input.h"
#include "platform/keyboard.h"

namespace plevorin {
namespace {

// The log is held by reference, so the string must outlive the form.
class LoggingForm : public TForm {
 public:
  LoggingForm(TComponent* owner, std::string& log) : TForm(owner), log_(log) {
    OnCreate = [this](TObject*) { log_ += "create;"; };
    OnDestroy = [this](TObject*) { log_ += "destroy;"; };
  }

 private:
  std::string& log_;
};

// A control that takes one accelerator letter.
class AcceleratedControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  char accelerator = 'x';
  int taken = 0;
  // Takes only its own letter and counts each one; any other key is refused so the search can go
  // on to other controls.
  bool DialogChar(char key) override {
    if (key != accelerator) return false;
    ++taken;
    return true;
  }
};

TEST(TForm, CreateFormFiresOnCreateAndTheApplicationOwnsIt) {
  std::string log;
  // The log argument is passed on to the LoggingForm constructor; OnCreate has already run by the
  // time CreateForm returns.
  auto& form = Application().CreateForm<LoggingForm>(log);
  EXPECT_EQ(log, "create;");
  EXPECT_EQ(form.Owner(), &Application());
  EXPECT_FALSE(form.Visible());
  // FreeComponent runs OnDestroy before the form is released.
  FreeComponent(&form);
  EXPECT_EQ(log, "create;destroy;");
}

// Off screen there is no window-system frame, so Width equals ClientWidth.
TEST(TForm, HasNoFrameOffScreen) {
  auto form = MakeUnowned<TForm>();
  form->SetBounds(10, 20, 300, 200);
  form->Show();
  EXPECT_EQ(form->ClientWidth(), 300);
  EXPECT_EQ(form->ClientHeight(), 200);
  EXPECT_EQ(form->Width() - form->ClientWidth(), 0);
}

// A resize coming from the window system is clamped by the constraints and fires OnResize only
// when the size really changes.
TEST(TForm, WindowSystemResizesAreClampedAndReported) {
  auto form = MakeUnowned<TForm>();
  form->SetBounds(0, 0, 400, 300);
  form->Constraints().SetMinWidth(200);
  int resizes = 0;
  form->OnResize = [&resizes](TObject*) { ++resizes; };
  // 150 is below the minimum width, so the width becomes 200; the height of 100 is taken as given.
  form->WindowResized(150, 100);
  EXPECT_EQ(form->Width(), 200);
  EXPECT_EQ(form->Height(), 100);
  form->WindowResized(300, 100);
  form->WindowResized(300, 100);
  EXPECT_EQ(form->Width(), 300);
  // Two resizes: to 200x100 and to 300x100. The repeated 300x100 changes nothing and is not
  // reported.
  EXPECT_EQ(resizes, 2);
}

// Close applies the hide at once, but caFree only destroys the form when messages are next
// processed.
TEST(TForm, CloseActions) {
  struct Row {
    const char* name;
    TCloseAction action;
    bool visibleAfter;
    bool freed;
  };
  const Row rows[] = {
      {"default hides", TCloseAction::caHide, false, false},
      {"none keeps it", TCloseAction::caNone, true, false},
      {"free releases it", TCloseAction::caFree, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string log;
    auto& form = Make<LoggingForm>(Application(), log);
    form.OnClose = [&row](TObject*, TCloseAction& action) { action = row.action; };
    form.Show();
    form.Close();
    EXPECT_EQ(form.Visible(), row.visibleAfter);
    // The log is still empty after Close, so even caFree has not destroyed the form yet.
    EXPECT_EQ(log, "");
    Application().ProcessMessages();
    EXPECT_EQ(log, row.freed ? "destroy;" : "");
    // Forms that were not freed are released here, so no row leaves a form owned by the
    // application.
    if (!row.freed) FreeComponent(&form);
  }
}

// Focus moves fire OnExit on the old control before OnEnter on the new one. Focusing the control
// that already has focus fires nothing.
TEST(TForm, ActiveControlReportsExitAndEnter) {
  auto form = MakeUnowned<TForm>();
  auto& a = Make<TCustomControl>(*form);
  auto& b = Make<TCustomControl>(*form);
  a.SetParent(form.get());
  b.SetParent(form.get());
  std::string log;
  a.OnEnter = [&log](TObject*) { log += "enter a;"; };
  a.OnExit = [&log](TObject*) { log += "exit a;"; };
  b.OnEnter = [&log](TObject*) { log += "enter b;"; };
  a.SetFocus();
  b.SetFocus();
  b.SetFocus();
  EXPECT_EQ(log, "enter a;exit a;enter b;");
  EXPECT_TRUE(b.Focused());
  EXPECT_FALSE(a.Focused());
  // Freeing the focused control leaves no dangling active control.
  FreeComponent(&b);
  EXPECT_EQ(form->ActiveControl(), nullptr);
}

// DialogCharToControls reaches controls nested below the form: the target sits inside holder.
TEST(TForm, AltLetterIsOfferedToTheControls) {
  auto form = MakeUnowned<TForm>();
  auto& holder = Make<TCustomControl>(*form);
  holder.SetParent(form.get());
  auto& target = Make<AcceleratedControl>(*form);
  target.SetParent(&holder);
  target.accelerator = 'p';
  EXPECT_FALSE(form->DialogCharToControls('q'));
  EXPECT_TRUE(form->DialogCharToControls('p'));
  SendKey(*form, 'P', 'p', TShiftFlag::ssAlt);
  // One direct DialogCharToControls('p') and one Alt+P key, so 2.
  EXPECT_EQ(target.taken, 2);
  // Without Alt the letter is an ordinary key.
  SendKey(*form, 'P', 'p');
  EXPECT_EQ(target.taken, 2);
}

// A click needs a left press and release inside the control's 50x20 bounds. The release at x=60
// and the right-button pair each give only "up;".
TEST(TForm, ClickIsALeftReleaseOverTheControl) {
  auto form = MakeUnowned<TForm>();
  auto& c = Make<TCustomControl>(*form);
  c.SetParent(form.get());
  c.SetBounds(0, 0, 50, 20);
  std::string log;
  c.OnClick = [&log](TObject*) { log += "click;"; };
  c.OnMouseUp = [&log](TObject*, TMouseButton, TShiftState, int, int) { log += "up;"; };
  c.OnDblClick = [&log](TObject*) { log += "double;"; };
  SendMouseDown(c, TMouseButton::mbLeft, 5, 5);
  SendMouseUp(c, TMouseButton::mbLeft, 5, 5);
  SendMouseDown(c, TMouseButton::mbLeft, 5, 5);
  SendMouseUp(c, TMouseButton::mbLeft, 60, 5);  // released outside
  SendMouseDown(c, TMouseButton::mbRight, 5, 5);
  SendMouseUp(c, TMouseButton::mbRight, 5, 5);
  EXPECT_EQ(log, "click;up;up;up;");
  log.clear();
  SendDoubleClick(c, 5, 5);
  // A double click reports a click and up for its first press, then double, then a second up.
  EXPECT_EQ(log, "click;up;double;up;");
}

}  // namespace
}  // namespace plevorin
