/*
 * Checks that resize handlers are read and swapped only on forms and panels, TGPanel included.
 * Also checks that TakeOverResize turns off a form's own auto sizing and scrolling, installs a new
 * handler and returns the old one.
 */
#include "ui/forms/resize_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/edit.h"
#include "platform/form.h"
#include "ui/GPanel/gpanel.h"

namespace plevorin {
namespace {

TEST(SwapResizeHandler, FormsAndPanelsOnly) {
  std::string log;
  auto gpanel = MakeUnowned<TGPanel>();
  gpanel->OnResize = [&log](TObject*) { log += "old;"; };
  TNotifyEvent old = SwapResizeHandler(*gpanel, [&log](TObject*) { log += "new;"; });
  ASSERT_TRUE(old);
  // The old handler runs through the returned copy, then the new one through GetResizeHandler,
  // which gives the log its order.
  old(nullptr);
  GetResizeHandler (*gpanel)(nullptr);
  EXPECT_EQ(log, "old;new;");

  auto edit = MakeUnowned<TEdit>();
  edit->OnResize = [&log](TObject*) { log += "edit;"; };
  EXPECT_FALSE(GetResizeHandler(*edit));
  // For an edit both calls give an empty handler.
  EXPECT_FALSE(SwapResizeHandler(*edit, {}));
  EXPECT_TRUE(edit->OnResize) << "an edit's handler is not touched";
}

TEST(TakeOverResize, AFormGivesUpSizingAndScrollingByItself) {
  auto form = MakeUnowned<TForm>();
  form->SetAutoSize(true);
  form->SetAutoScroll(true);
  int previous = 0;
  int mine = 0;
  form->OnResize = [&previous](TObject*) { ++previous; };
  const TNotifyEvent saved = TakeOverResize(*form, [&mine](TObject*) { ++mine; });
  EXPECT_FALSE(form->AutoSize());
  EXPECT_FALSE(form->AutoScroll());
  // Growing the width by 10 runs only the new handler; the previous one runs only when the test
  // calls it.
  form->SetWidth(form->Width() + 10);
  EXPECT_EQ(mine, 1);
  ASSERT_TRUE(saved);
  saved(nullptr);
  EXPECT_EQ(previous, 1);
}

}  // namespace
}  // namespace plevorin
