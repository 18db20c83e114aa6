/*
 * Checks ShowCommandNumber for each TUrlShowCmd value from 0 to 11, comparing each with a fixed
 * table indexed by the enum's integer value.
 */
#include "lib/support/url_show_command.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(ShowCommandNumber, MapsEachValueToItsShowCommand) {
  const int expected[] = {0, 3, 6, 9, 5, 10, 3, 2, 7, 8, 4, 1};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ShowCommandNumber(static_cast<TUrlShowCmd>(i)), expected[i]);
  }
}

}  // namespace
}  // namespace plevorin
