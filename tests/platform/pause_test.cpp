/*
 * Checks that PauseWithMessages waits strictly longer than the milliseconds it is given, including
 * for zero.
 */
#include "platform/pause.h"

#include <gtest/gtest.h>

#include <chrono>

namespace plevorin {
namespace {

TEST(PauseWithMessages, ReturnsOnlyAfterMoreThanTheGivenTime) {
  using Clock = std::chrono::steady_clock;
  for (int ms : {0, 25}) {
    SCOPED_TRACE(ms);
    const auto start = Clock::now();
    PauseWithMessages(ms);
    const auto waited =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    EXPECT_GT(waited, ms * 1000);
  }
}

}  // namespace
}  // namespace plevorin
