/*
 * Checks how the style flag bits of a panel map to an effective layout, a style name and a column
 * count, one table row per flag combination. EffectiveColumnSetting is also checked on its own for
 * its lower bound.
 */
#include "lib/easypanel/layout_style.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(LayoutStyle, FlagsGiveLayoutNameAndColumns) {
  struct Row {
    const char* name;
    std::uint16_t flags;
    bool soloMode;
    PanelLayout layout;
    const char* styleName;
    int columns;  // for a column setting of 2, the solo panel not shown
  };
  // Each vertical row allows one column, even when the manual bit decides the layout. A solo panel
  // turns vertleft into a horizontal layout while keeping its style name.
  const Row rows[] = {
      {"manual", kStyleManual, false, PanelLayout::Manual, "", 2},
      {"manual wins over vertical", kStyleManual | kStyleVertLeft, false, PanelLayout::Manual, "",
       1},
      {"hortop", kStyleHorTop, false, PanelLayout::HorizontalTop, "hortop", 2},
      {"horbot", kStyleHorBot, false, PanelLayout::HorizontalBottom, "horbot", 2},
      {"L layout lays out as hortop", kStyleLLay, false, PanelLayout::HorizontalTop, "llay", 2},
      {"vertleft", kStyleVertLeft, false, PanelLayout::Vertical, "vertleft", 1},
      {"vertleft groups horizontally for a solo panel", kStyleVertLeft, true,
       PanelLayout::HorizontalTop, "vertleft", 1},
      {"no bits", 0, false, PanelLayout::HorizontalTop, "", 2},
      {"bottom bit with L layout", kStyleLLay | 1024, false, PanelLayout::HorizontalBottom, "", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EffectiveLayout(row.flags, row.soloMode), row.layout);
    EXPECT_EQ(LayoutStyleName(row.flags), row.styleName);
    EXPECT_EQ(EffectiveColumnSetting(2, row.flags, false), row.columns);
  }
}

TEST(LayoutStyle, EffectiveColumnSetting) {
  EXPECT_EQ(EffectiveColumnSetting(2, kStyleLLay, true), 1) << "the solo panel is shown";
  EXPECT_EQ(EffectiveColumnSetting(1, kStyleLLay, false), 1);
  // A zero or negative column setting is raised to one.
  EXPECT_EQ(EffectiveColumnSetting(0, kStyleLLay, false), 1) << "never below one column";
  EXPECT_EQ(EffectiveColumnSetting(-3, kStyleLLay, false), 1);
}

}  // namespace
}  // namespace plevorin
