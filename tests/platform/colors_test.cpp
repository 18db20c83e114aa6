#include "platform/colors.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(ColorToRGB, ResolvesSystemColoursThroughTheClassicScheme) {
  struct Row {
    const char* name;
    TColor color;
    TColor rgb;
  };
  const Row rows[] = {
      {"button face", clBtnFace, RGB(212, 208, 200)},
      {"button shadow", clBtnShadow, RGB(128, 128, 128)},
      {"button highlight", clBtnHighlight, RGB(255, 255, 255)},
      {"grey text", clGrayText, RGB(128, 128, 128)},
      {"window", clWindow, clWhite},
      {"window text", clWindowText, clBlack},
      {"unknown index", SystemColor(200), 0},
      {"plain colour", 0x123456, 0x123456},
      {"none", clNone, clNone},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ColorToRGB(row.color), row.rgb);
  }
}

TEST(ColorToRGB, SplitsAndJoinsComponents) {
  EXPECT_EQ(RGB(1, 2, 3), 0x030201);
  EXPECT_EQ(GetRValue(0x030201), 1);
  EXPECT_EQ(GetGValue(0x030201), 2);
  EXPECT_EQ(GetBValue(0x030201), 3);
  EXPECT_EQ(clBtnFace, static_cast<TColor>(0x8000000F));
}

}  // namespace
}  // namespace plevorin
