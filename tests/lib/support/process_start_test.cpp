#include "lib/support/process_start.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(StartDetached, ReportsWhetherTheProgramRuns) {
  EXPECT_TRUE(StartDetached({"true"}));
  EXPECT_TRUE(StartDetached({"/bin/sh", "-c", "exit 3"}));  // started; its exit code is its own
  EXPECT_FALSE(StartDetached({"/nonexistent/program"}));
  EXPECT_FALSE(StartDetached({"no-such-program-on-path"}));
  EXPECT_FALSE(StartDetached({"/etc/passwd"}));
  EXPECT_FALSE(StartDetached({}));
}

}  // namespace
}  // namespace plevorin
