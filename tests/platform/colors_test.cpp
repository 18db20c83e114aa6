// Both colour headers together: the plain colours and the shading of lib/support with the
// system colours of the window layer, as a control that shades its face uses them.
#include "platform/colors.h"

#include <gtest/gtest.h>

#include "lib/support/colors.h"

namespace plevorin {
namespace {

TEST(ColorToRGB, ResolvesSystemColoursThroughTheClassicScheme) {
  struct Row {
    const char* name;
    TColor color;
    TColor rgb;
  };
  // These are the classic-scheme RGB values; an index with no entry resolves to 0, and plain
  // colours and clNone pass through unchanged.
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

TEST(ColorToRGB, SystemColoursHaveTheHighBitAndSortBelowEveryPlainColour) {
  // A system colour is its index with the top bit set; as a signed TColor it is negative, so it
  // sorts below clBlack.
  EXPECT_EQ(clBtnFace, static_cast<TColor>(0x8000000F));
  for (TColor system : {clScrollBar, clBtnFace, clGradientInactiveCaption}) {
    SCOPED_TRACE(system);
    EXPECT_LT(system, clBlack);
    const TColor resolved = ColorToRGB(system);
    EXPECT_GE(resolved, 0);
    // Resolved colours fit in the low 24 bits.
    EXPECT_EQ(resolved >> 24, 0);
  }
  // clNone and clDefault are not system colours: they are non-negative, and ColorToRGB leaves them
  // as they are.
  for (TColor other : {clBlack, clNavy, clWhite, RGB(255, 0, 255), clNone, clDefault}) {
    SCOPED_TRACE(other);
    EXPECT_GE(other, 0);
    EXPECT_EQ(ColorToRGB(other), other);
  }
}

TEST(ColorToRGB, ShadingTakesTheResolvedSystemColour) {
  struct Row {
    const char* name;
    TColor shaded;
    TColor expected;
  };
  // The shading helpers work on RGB, so system colours are resolved first; full darkening gives
  // black and full lightening gives white.
  const Row rows[] = {
      {"dark highlight takes white text", ContrastTextColor(ColorToRGB(clHighlight)), clWhite},
      {"light tooltip takes black text", ContrastTextColor(ColorToRGB(clInfoBk)), clBlack},
      {"window darkened all the way", Darken(ColorToRGB(clWindow), 100), clBlack},
      {"grey shadow lightened all the way", Lighten(ColorToRGB(clBtnShadow), 100), clWhite},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.shaded, row.expected);
  }
}

}  // namespace
}  // namespace plevorin
