/*
 * Checks the character-set searches against the digit set: whole-text, first-character and
 * last-character membership, and the positions and runs of set characters. Each one reports its
 * found character or run length through an out parameter.
 */
#include "lib/text/set_search.h"

#include <gtest/gtest.h>

#include "lib/text/char_classes.h"

namespace plevorin {
namespace {

TEST(SetSearch, AllFirstLast) {
  EXPECT_FALSE(AllCharsIn(Digits(), ""));
  EXPECT_TRUE(AllCharsIn(Digits(), "0123"));
  EXPECT_FALSE(AllCharsIn(Digits(), "01a3"));
  EXPECT_FALSE(FirstCharIn(Digits(), ""));
  EXPECT_TRUE(FirstCharIn(Digits(), "1a"));
  EXPECT_FALSE(LastCharIn(Digits(), "1a"));
}

TEST(SetSearch, PositionsAndRuns) {
  // The "stale" value shows that the out parameter is overwritten on every call, and set to empty
  // on a miss.
  std::string found = "stale";
  EXPECT_EQ(PosOfSet(Digits(), "ab12c3", found), 3);
  EXPECT_EQ(found, "1");
  EXPECT_EQ(LastPosOfSet(Digits(), "ab12c3", found), 6);
  EXPECT_EQ(found, "3");
  EXPECT_EQ(PosOfSet(Digits(), "abc", found), 0);
  EXPECT_EQ(found, "");
  EXPECT_EQ(LastPosOfSet(Digits(), "", found), 0);

  // The run is the length of the first stretch of digits: "123" at 3 gives 3, and a miss gives 0.
  std::int32_t run = -1;
  EXPECT_EQ(PosOfSetRun(Digits(), "ab123c4", run), 3);
  EXPECT_EQ(run, 3);
  EXPECT_EQ(PosOfSetRun(Digits(), "abc", run), 0);
  EXPECT_EQ(run, 0);
}

}  // namespace
}  // namespace plevorin
