/*
 * Tests turning on double buffering for a control and for every windowed control parented inside
 * it, and for every form of the application. Ownership alone does not count: a control owned by
 * the form but parented nowhere stays unbuffered.
 */
#include "ui/forms/double_buffer.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/panel.h"

namespace plevorin {
namespace {

TEST(DoubleBufferTree, TheControlAndEveryWindowedControlInside) {
  auto form = MakeUnowned<TForm>();
  auto& panel = Make<TPanel>(*form);
  panel.SetParent(form.get());
  auto& edit = Make<TEdit>(*form);
  edit.SetParent(&panel);
  auto& outside = Make<TEdit>(*form);  // owned by the form but on no parent
  DoubleBufferTree(*form);
  EXPECT_TRUE(form->DoubleBuffered());
  EXPECT_TRUE(panel.DoubleBuffered());
  EXPECT_TRUE(edit.DoubleBuffered());
  EXPECT_FALSE(outside.DoubleBuffered());
}

TEST(DoubleBufferAllForms, EveryFormOfTheApplication) {
  auto& first = Application().CreateForm<TForm>();
  auto& second = Application().CreateForm<TForm>();
  auto& edit = Make<TEdit>(second);
  edit.SetParent(&second);
  DoubleBufferAllForms();
  EXPECT_TRUE(first.DoubleBuffered());
  EXPECT_TRUE(edit.DoubleBuffered());
  // The forms are freed so they do not stay among the application's forms for later tests.
  FreeComponent(&second);
  FreeComponent(&first);
}

}  // namespace
}  // namespace plevorin
