/*
 * Checks that every entry of kPageLayouts round-trips through LayoutName, LayoutCaption and
 * FindLayout, and that FindLayout ignores letter case but not a trailing space. The unknown name
 * "auto" and the empty name give no layout.
 */
#include "import/page_layout.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(PageLayout, NamesRoundTripIgnoringCase) {
  for (const PageLayoutName& entry : kPageLayouts) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(LayoutName(entry.layout), entry.name);
    EXPECT_EQ(LayoutCaption(entry.layout), entry.caption);
    EXPECT_EQ(FindLayout(entry.name), entry.layout);
  }
  EXPECT_EQ(FindLayout("Full-Credits"), PageLayout::FullCredits);
  EXPECT_EQ(FindLayout("auto"), std::nullopt);
  EXPECT_EQ(FindLayout(""), std::nullopt);
  EXPECT_EQ(FindLayout("list "), std::nullopt);
}

}  // namespace
}  // namespace plevorin
