/*
 * Table-driven checks of the caption helpers. StripAccelerators drops single ampersand marks and
 * collapses doubled ones, with edge cases for marks at the end. AcceleratorOf returns the marked
 * character in lower case, or a zero character when none is marked.
 */
#include "ui/GradBtn/caption_marks.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(StripAccelerators, DropsSingleMarksKeepsDoubledOnesAndTheLastCharacter) {
  struct Row {
    const char* caption;
    const char* stripped;
  };
  const Row rows[] = {
      {"", ""},          {"Paste", "Paste"},   {"&Paste", "Paste"}, {"Co&py", "Copy"},
      {"A&&B", "A&B"},   {"Fish & Chips", "Fish  Chips"}, {"end&", "end&"}, {"&&", "&&"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    EXPECT_EQ(StripAccelerators(row.caption), row.stripped);
  }
}

TEST(AcceleratorOf, FindsTheMarkedCharacter) {
  struct Row {
    const char* caption;
    char accelerator;
  };
  // "A&&&B" yields 'b' because the doubled pair is a literal ampersand and the third mark flags B.
  // "Co&Py" shows that the result is lower-cased.
  const Row rows[] = {{"", '\0'},     {"Paste", '\0'}, {"&Paste", 'p'}, {"Co&Py", 'p'},
                      {"A&&B", '\0'}, {"A&&&B", 'b'},  {"end&", '\0'}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    EXPECT_EQ(AcceleratorOf(row.caption), row.accelerator);
  }
}

}  // namespace
}  // namespace plevorin
