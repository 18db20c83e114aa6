// Test main of the window-layer tests: the application must exist before any control. Tests
// run off screen unless the environment names another window system.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plevorin::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
