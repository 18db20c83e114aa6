/*
 * Tests the memo control: its line list drives the window and reports changes, typed keys update
 * the lines, and read-only and scroll-bar settings are kept.
 */
#include "platform/memo.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/keyboard.h"

namespace plevorin {
namespace {

using Lines = std::vector<std::string>;

TEST(TMemo, LinesDriveTheWindowAndReportChanges) {
  auto memo = MakeUnowned<TMemo>();
  int changes = 0;
  memo->OnChange = [&changes](TObject*) { ++changes; };
  memo->Lines().Add("HTML");
  // CR-LF, lone CR and LF all split lines; the trailing newline adds no empty line, and Text ends
  // each line with a single LF.
  memo->Lines().SetText("a\r\nb\rc\n");
  EXPECT_EQ(memo->Lines().Lines(), (Lines{"a", "b", "c"}));
  EXPECT_EQ(memo->Lines().Text(), "a\nb\nc\n");
  memo->Lines().Delete(1);
  memo->Lines().Insert(0, "first");
  EXPECT_EQ(memo->Lines().Lines(), (Lines{"first", "a", "c"}));
  // Index 7 is past the three lines and yields an empty string.
  EXPECT_EQ(memo->Lines().Strings(7), "");
  memo->Lines().Clear();
  EXPECT_EQ(memo->Lines().Count(), 0);
  // Five changes: Add, SetText, Delete, Insert and Clear.
  EXPECT_EQ(changes, 5);
}

TEST(TMemo, TypingUpdatesTheLines) {
  auto memo = MakeUnowned<TMemo>();
  memo->Lines().SetText("x");
  int changes = 0;
  // The handler is attached after SetText, so only the typed key is counted.
  memo->OnChange = [&changes](TObject*) { ++changes; };
  SendKey(*memo, 'A', 'a');
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(memo->Lines().Count(), 1);
  // The typed "a" joins "x" on the same line, giving 2 characters.
  EXPECT_EQ(memo->Lines().Strings(0).size(), 2u);
}

TEST(TMemo, ReadOnlyAndScrollBarsAreKept) {
  auto memo = MakeUnowned<TMemo>();
  memo->SetReadOnly(true);
  memo->SetScrollBars(TScrollStyle::ssBoth);
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_EQ(memo->ScrollBars(), TScrollStyle::ssBoth);
  memo->Lines().SetText("kept");
  SendKey(*memo, 'A', 'a');
  // In read-only mode the typed key is dropped and the lines are left unchanged.
  EXPECT_EQ(memo->Lines().Lines(), Lines{"kept"});
}

}  // namespace
}  // namespace plevorin
