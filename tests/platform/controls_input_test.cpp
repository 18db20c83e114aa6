// Buttons, check boxes, timers and menus: clicks from the user and from code.
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/pause.h"
#include "platform/popup_menu.h"
#include "platform/timer.h"

namespace plevorin {
namespace {

TEST(TButton, ClicksOnceForAMouseClickAndFromCode) {
  auto form = MakeUnowned<TForm>();
  auto& button = Make<TButton>(*form);
  button.SetParent(form.get());
  button.SetCaption("reset sort order");
  int clicks = 0;
  button.OnClick = [&clicks](TObject*) { ++clicks; };
  // Press and release at the same point inside the button make one click, and Click() from code
  // fires the same handler.
  SendMouseDown(button, TMouseButton::mbLeft, 5, 5);
  SendMouseUp(button, TMouseButton::mbLeft, 5, 5);
  EXPECT_EQ(clicks, 1);
  button.Click();
  EXPECT_EQ(clicks, 2);
}

TEST(TCheckBox, CheckedChangesClick) {
  auto form = MakeUnowned<TForm>();
  auto& box = Make<TCheckBox>(*form);
  box.SetParent(form.get());
  int clicks = 0;
  box.OnClick = [&clicks](TObject*) { ++clicks; };
  box.SetChecked(true);
  // Setting the same state again is no change, so it fires no click.
  box.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  SendMouseDown(box, TMouseButton::mbLeft, 5, 5);
  SendMouseUp(box, TMouseButton::mbLeft, 5, 5);
  // A mouse click toggles the box from checked to unchecked and fires OnClick.
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(clicks, 2);
}

TEST(TTimer, FiresWhileEnabled) {
  auto timer = MakeUnowned<TTimer>();
  int ticks = 0;
  timer->OnTimer = [&ticks](TObject*) { ++ticks; };
  timer->SetInterval(5);
  // The timer ticks only while messages are pumped: 60 ms at a 5 ms interval.
  PauseWithMessages(60);
  EXPECT_GT(ticks, 0);
  timer->SetEnabled(false);
  const int stopped = ticks;
  // Once the timer is disabled, pumping for 30 ms adds no ticks.
  PauseWithMessages(30);
  EXPECT_EQ(ticks, stopped);
}

TEST(TPopupMenu, ItemsAreClickableFromCode) {
  auto form = MakeUnowned<TForm>();
  auto& menu = Make<TPopupMenu>(*form);
  std::string log;
  TMenuItem& first = menu.Items().AddItem("Collapse all panels", "collapseall",
                                          [&log](TObject* sender) {
                                            // The item passes itself as sender, so the log gets
                                            // the name given as AddItem's second argument.
                                            log += static_cast<TMenuItem*>(sender)->Name() + ";";
                                          });
  // A caption of "-" makes a separator line.
  menu.Items().AddItem("-");
  TMenuItem& off = menu.Items().AddItem("1 column width", "col1", [&log](TObject*) {
    log += "col1;";
  });
  off.SetEnabled(false);
  off.SetChecked(true);
  EXPECT_EQ(menu.Items().Count(), 3);
  EXPECT_TRUE(menu.Items().Items(1)->IsLine());
  first.Click();
  // A disabled item ignores Click, so "col1;" is never logged.
  off.Click();
  EXPECT_EQ(log, "collapseall;");
  // Freeing an item takes it out of the menu.
  FreeComponent(&first);
  EXPECT_EQ(menu.Items().Count(), 2);
}

TEST(TPopupMenu, PopupComponentIsDroppedWhenFreed) {
  auto form = MakeUnowned<TForm>();
  auto& menu = Make<TPopupMenu>(*form);
  auto& button = Make<TButton>(*form);
  button.SetPopupMenu(&menu);
  menu.SetPopupComponent(&button);
  EXPECT_EQ(menu.PopupComponent(), &button);
  FreeComponent(&button);
  // The menu drops its popup component when that component is freed.
  EXPECT_EQ(menu.PopupComponent(), nullptr);
  auto& other = Make<TButton>(*form);
  other.SetPopupMenu(&menu);
  // Freeing the menu clears it from the button that used it.
  FreeComponent(&menu);
  EXPECT_EQ(other.PopupMenu(), nullptr);
}

}  // namespace
}  // namespace plevorin
