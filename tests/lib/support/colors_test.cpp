/*
 * Tests the colour helpers on TColor values with red in the low byte, green in the middle byte and
 * blue above it. The helpers cover packing and unpacking channels, conversion to and from an HSL
 * scale, and Lighten, Darken, Saturate and ContrastTextColor built on that scale. On the HSL
 * scale, hue takes 239 steps per turn while saturation and lightness run 0 to 240. The expected
 * values pin half-to-even rounding and clamping at the ends of each scale. A round-trip test
 * bounds how far a colour drifts through HSL and back.
 */
#include "lib/support/colors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace plevorin {
namespace {

// Comparing hex strings makes channel mismatches readable in failure output. std::hex prints no
// leading zeros, so black comes out as "0".
std::string Hex(TColor colour) {
  std::ostringstream out;
  out << std::hex << colour;
  return out.str();
}

TEST(RGB, RedInTheLowByteEachChannelWithinItsByte) {
  EXPECT_EQ(RGB(0x01, 0x02, 0x03), 0x030201);
  EXPECT_EQ(RGB(255, 255, 255), clWhite);
  // Each argument is cut to its low byte before packing. 0x101 keeps 01 and -1 becomes FF.
  EXPECT_EQ(RGB(0x101, -1, 0), 0x00FF01);
  EXPECT_EQ(GetRValue(0x030201), 1);
  EXPECT_EQ(GetGValue(0x030201), 2);
  EXPECT_EQ(GetBValue(0x030201), 3);
}

TEST(RGB, ComponentsIgnoreTheHighByteOfNegativeValues) {
  // With the top bit set, the value is negative as a TColor, yet each getter still reads only its
  // own byte.
  const TColor flagged = static_cast<TColor>(0x80C0B0A0);
  EXPECT_LT(flagged, 0);
  EXPECT_EQ(GetRValue(flagged), 0xA0);
  EXPECT_EQ(GetGValue(flagged), 0xB0);
  EXPECT_EQ(GetBValue(flagged), 0xC0);
}

TEST(ColorToHsl, HueOf239AndSaturationLightnessOf240RoundHalfToEven) {
  struct Row {
    const char* name;
    TColor colour;
    std::int32_t hue, saturation, lightness;
  };
  // Blue lands on hue 159 rather than 160 because two thirds of 239 is 159.33. The last two rows
  // hit exact halves, 90.5 and 202.5, and expect the even neighbour.
  const Row rows[] = {
      {"black", 0x000000, 0, 0, 0},
      {"white", 0xFFFFFF, 0, 0, 240},
      {"grey", 0x808080, 0, 0, 120},
      {"red", 0x0000FF, 0, 240, 120},
      {"green", 0x00FF00, 80, 240, 120},
      {"blue", 0xFF0000, 159, 240, 120},
      {"yellow", 0x00FFFF, 40, 240, 120},
      {"navy", 0x800000, 159, 240, 60},
      {"hue 90.5 goes down to even", 0x42F001, 90, 238, 113},
      {"saturation 202.5 goes down to even", 0x16B10F, 81, 202, 90},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both out-parameters start at -1, so a call that leaves one untouched fails instead of
    // matching a row that expects 0.
    std::int32_t hue = -1;
    std::int32_t saturation = -1;
    EXPECT_EQ(ColorToHsl(row.colour, hue, saturation), row.lightness);
    EXPECT_EQ(hue, row.hue);
    EXPECT_EQ(saturation, row.saturation);
  }
}

TEST(ColorToHsl, HighByteIgnored) {
  EXPECT_EQ(Lightness(static_cast<TColor>(0xFF808080)), Lightness(0x808080));
}

TEST(HslToColor, ChannelsRoundedHalfToEven) {
  struct Row {
    const char* name;
    std::int32_t hue, saturation, lightness;
    TColor expected;
  };
  // Grey channels are lightness times 255/240. Lightness 8 gives 8.5, which goes to 8; 24 gives
  // 25.5, which goes to 26; and 120 gives 127.5, which goes to 128. Hue 80 of 239 lies slightly
  // past a third of a turn, which leaves 02 in the blue byte of pure green.
  const Row rows[] = {
      {"black", 0, 0, 0, 0x000000},
      {"white", 0, 0, 240, 0xFFFFFF},
      {"8.5 down to 8", 0, 0, 8, 0x080808},
      {"25.5 up to 26", 0, 0, 24, 0x1A1A1A},
      {"42.5 down to 42", 0, 0, 40, 0x2A2A2A},
      {"127.5 up to 128", 0, 0, 120, 0x808080},
      {"red", 0, 240, 120, 0x0000FF},
      {"green on the 239 scale", 80, 240, 120, 0x02FF00},
      {"blue on the 239 scale", 159, 240, 120, 0xFF0200},
      {"light red", 0, 240, 150, 0x4040FF},
      {"half-saturated red", 0, 120, 120, 0x4040BF},
      {"lightness beyond the scale clamped", 0, 0, 300, 0xFFFFFF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Hex(HslToColor(row.hue, row.saturation, row.lightness)), Hex(row.expected));
  }
}

TEST(HslToColor, RoundTripStaysWithinTheScaleStep) {
  // Hue has only 240 steps, so a saturated colour can move a few units per channel; an exact
  // colour comes back for greys and primaries.
  for (int r = 0; r < 256; r += 15) {
    for (int g = 0; g < 256; g += 17) {
      for (int b = 0; b < 256; b += 51) {
        const TColor colour = RGB(r, g, b);
        std::int32_t hue = 0;
        std::int32_t saturation = 0;
        const std::int32_t lightness = ColorToHsl(colour, hue, saturation);
        const TColor back = HslToColor(hue, saturation, lightness);
        for (int shift : {0, 8, 16}) {
          // Shifts of 0, 8 and 16 read red, green and blue in turn. The tolerance applies to each
          // channel separately.
          const int before = (colour >> shift) & 0xFF;
          const int after = (back >> shift) & 0xFF;
          ASSERT_LE(std::abs(before - after), 4) << Hex(colour) << " came back as " << Hex(back);
        }
      }
    }
  }
  // For these named colours the round trip must give back the exact value, not just one within the
  // tolerance.
  for (TColor exact : {clBlack, clWhite, clGray, clRed}) {
    std::int32_t hue = 0;
    std::int32_t saturation = 0;
    const std::int32_t lightness = ColorToHsl(exact, hue, saturation);
    EXPECT_EQ(Hex(HslToColor(hue, saturation, lightness)), Hex(exact));
  }
}

TEST(Lighten, StepsOfFifteenClamped) {
  struct Row {
    const char* name;
    TColor colour;
    double steps;
    TColor expected;
  };
  // One step is 15 lightness units. Black lightened once reaches 15, and 15×255/240 = 15.94 gives
  // 0x10. A step of 0.7 gives 10.5, which rounds to 10. That converts to 10.625, which becomes
  // 0x0B. White clamps at 240 however many steps are taken.
  const Row rows[] = {
      {"white stays white", 0xFFFFFF, 1, 0xFFFFFF},
      {"white stays white for many steps", 0xFFFFFF, 50, 0xFFFFFF},
      {"black one step", 0x000000, 1, 0x101010},
      {"red two steps", 0x0000FF, 2, 0x4040FF},
      {"black to white", 0x000000, 100, 0xFFFFFF},
      {"no steps", 0x808080, 0, 0x808080},
      {"half a step rounds to even", 0x000000, 0.7, 0x0B0B0B},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Hex(Lighten(row.colour, row.steps)), Hex(row.expected));
  }
}

TEST(Darken, IsLightenBackwards) {
  // One step down from white is lightness 225, and 225×255/240 = 239.06 gives 0xEF.
  EXPECT_EQ(Hex(Darken(0xFFFFFF, 1)), "efefef");
  EXPECT_EQ(Hex(Darken(0xFFFFFF, 100)), "0");
  EXPECT_EQ(Darken(0x336699, 2), Lighten(0x336699, -2));
}

TEST(Saturate, PercentOfTheSaturation) {
  // The percentage scales the current saturation. Half of pure red's 240 is 120, which is the
  // half-saturated red above. 300% of 120 clamps at 240, and a grey has no saturation to scale.
  EXPECT_EQ(Hex(Saturate(0x0000FF, 50)), Hex(0x4040BF));
  EXPECT_EQ(Hex(Saturate(0x4040BF, 300)), Hex(0x0000FF));
  EXPECT_EQ(Hex(Saturate(0x808080, 200)), Hex(0x808080));
  for (TColor colour : {0x0000FF, 0x2D87E1, 0x42F001, 0x800000}) {
    SCOPED_TRACE(Hex(colour));
    // Zero percent must give a grey, with all three bytes equal, that keeps the original
    // lightness.
    const TColor grey = Saturate(colour, 0);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_EQ(grey & 0xFF, (grey >> 16) & 0xFF);
    EXPECT_EQ(Lightness(grey), Lightness(colour));
  }
}

TEST(ContrastTextColor, GreysKeepWhiteTextLonger) {
  struct Row {
    const char* name;
    TColor colour;
    TColor expected;
  };
  // The choice depends on more than lightness. At lightness 136 a grey still gets white text while
  // a reddish grey gets black, and orange at 127 gets black while pure red at 120 keeps white.
  const Row rows[] = {
      {"white", 0xFFFFFF, clBlack},
      {"black", 0x000000, clWhite},
      {"mid grey at 120", 0x808080, clWhite},
      {"grey at 136 still dark", 0x909090, clWhite},
      {"grey at 144 light", 0x999999, clBlack},
      {"reddish grey at 136 light", 0x8080A0, clBlack},
      {"orange at 127 light", 0x2D87E1, clBlack},
      {"pure red at 120 dark", 0x0000FF, clWhite},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ContrastTextColor(row.colour), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
