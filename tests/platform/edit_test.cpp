/*
 * Checks the edit control's OnChange event, its border and colour defaults, and that its handler
 * can be swapped out and put back. OnChange fires for SetText and typed keys alike, but not when
 * the text is set to what it already holds.
 */
#include "platform/edit.h"

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/input.h"
#include "platform/keyboard.h"

namespace plevorin {
namespace {

TEST(TEdit, OnChangeFiresForProgrammaticAndTypedChanges) {
  auto form = MakeUnowned<TForm>();
  // The edit is owned by the form and made its child, so SendKey can reach it through the form.
  auto& edit = Make<TEdit>(*form);
  edit.SetParent(form.get());
  std::vector<std::string> seen;
  edit.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &edit);
    seen.push_back(edit.Text());
  };
  edit.SetText("orig#");
  edit.SetText("orig#");  // unchanged: no event
  edit.SetText("");
  SendKey(edit, 'A', 'a');
  SendKey(edit, 'B', 'b');
  // Four entries rather than five: the second SetText("orig#") left the text unchanged, so it is
  // missing between "orig#" and "".
  EXPECT_EQ(seen, (std::vector<std::string>{"orig#", "", "a", "ab"}));
  EXPECT_EQ(edit.Text(), "ab");
}

TEST(TEdit, HasASunkenBorderAndWindowColour) {
  auto edit = MakeUnowned<TEdit>();
  EXPECT_EQ(edit->BorderStyle(), TBorderStyle::bsSingle);
  // With Ctl3D the single border takes 2 pixels on each side, so 4 in all; without Ctl3D it takes
  // 1 per side, giving 2.
  EXPECT_EQ(edit->Width() - edit->ClientWidth(), 4);
  EXPECT_EQ(edit->Color(), clWindow);
  edit->SetCtl3D(false);
  EXPECT_EQ(edit->Width() - edit->ClientWidth(), 2);
}

TEST(TEdit, HandlersCanBeSwappedAndRestored) {
  auto edit = MakeUnowned<TEdit>();
  int first = 0;
  int second = 0;
  edit->OnChange = [&first](TObject*) { ++first; };
  // std::exchange installs the second handler and returns the first, so "x" is counted by second,
  // and "y" by first once it is restored.
  TNotifyEvent saved = std::exchange(edit->OnChange, [&second](TObject*) { ++second; });
  edit->SetText("x");
  edit->OnChange = std::move(saved);
  edit->SetText("y");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace plevorin
