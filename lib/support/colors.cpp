/*
 * Converts the 0x00BBGGRR colour to and from the window system's HSL scale and builds the shading
 * helpers on that. ColorToHsl computes standard HSL in 0..1 and scales it by kHueScale and kScale;
 * HslToColor divides back and rebuilds each channel through Channel, so Lighten, Saturate and
 * ContrastTextColor each pass through one rounded round trip.
 */
#include "lib/support/colors.h"

#include <algorithm>
#include <cmath>

namespace plevorin {
namespace {

constexpr double kHueScale = 239;
constexpr double kScale = 240;

// A scaled value made whole within 0..limit; a value that is not a number counts as 0.
std::int32_t WholeWithin(double value, double limit) {
  // The negated test also sends NaN to 0; larger values are clamped first, then truncated.
  if (!(value > 0)) return 0;
  return static_cast<std::int32_t>(std::min(value, limit));
}

// t is wrapped once into 0..1; the channel then rises from p to q over the first sixth, holds q up
// to one half, falls from q to p by two thirds and stays p after that.
double Channel(double p, double q, double t) {
  if (t < 0) {
    t += 1;
  } else if (t > 1) {
    t -= 1;
  }
  if (6 * t < 1) return p + (q - p) * 6 * t;
  if (2 * t < 1) return q;
  if (3 * t < 2) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

int ChannelByte(double value) {
  // Default rounding sends halves to even: 127.5 becomes 128.
  return WholeWithin(std::nearbyint(value * 255), 255);
}

}  // namespace

std::int32_t ColorToHsl(TColor colour, std::int32_t& hue, std::int32_t& saturation) {
  const double r = GetRValue(colour) / 255.0;
  const double g = GetGValue(colour) / 255.0;
  const double b = GetBValue(colour) / 255.0;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double l = (max + min) / 2;
  double h = 0;
  double s = 0;
  if (max != min) {
    const double d = max - min;
    s = l >= 0.5 ? d / (2 - max - min) : d / (max + min);
    // Red wins a tie for the maximum, then green.
    if (r == max) {
      h = (g - b) / d;
    } else if (g == max) {
      h = (b - r) / d + 2;
    } else {
      h = (r - g) / d + 4;
    }
    h /= 6;
    if (h < 0) h += 1;
  }
  // Pure red gives l 0.5, s 1 and h 0, so hue 0, saturation 240 and lightness 120.
  hue = static_cast<std::int32_t>(std::nearbyint(h * kHueScale));
  saturation = static_cast<std::int32_t>(std::nearbyint(s * kScale));
  return static_cast<std::int32_t>(std::nearbyint(l * kScale));
}

TColor HslToColor(std::int32_t hue, std::int32_t saturation, std::int32_t lightness) {
  const double h = hue / kHueScale;
  const double s = saturation / kScale;
  const double l = lightness / kScale;
  if (s == 0) {
    const int grey = ChannelByte(l);
    return RGB(grey, grey, grey);
  }
  const double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  const double p = 2 * l - q;
  return RGB(ChannelByte(Channel(p, q, h + 1.0 / 3)), ChannelByte(Channel(p, q, h)),
             ChannelByte(Channel(p, q, h - 1.0 / 3)));
}

std::int32_t Lightness(TColor colour) {
  std::int32_t hue = 0;
  std::int32_t saturation = 0;
  return ColorToHsl(colour, hue, saturation);
}

TColor Lighten(TColor colour, double steps) {
  std::int32_t hue = 0;
  std::int32_t saturation = 0;
  const std::int32_t lightness = ColorToHsl(colour, hue, saturation);
  // One step adds 15: red's lightness of 120 becomes 135.
  return HslToColor(hue, saturation, WholeWithin(lightness + std::nearbyint(steps * 15), kScale));
}

TColor Darken(TColor colour, double steps) {
  return Lighten(colour, -steps);
}

TColor Saturate(TColor colour, double percent) {
  std::int32_t hue = 0;
  std::int32_t saturation = 0;
  const std::int32_t lightness = ColorToHsl(colour, hue, saturation);
  // Saturation 240 at percent 50 becomes 120.
  return HslToColor(hue, WholeWithin(std::trunc(saturation / 100.0 * percent), kScale), lightness);
}

TColor ContrastTextColor(TColor colour) {
  std::int32_t hue = 0;
  std::int32_t saturation = 0;
  const std::int32_t lightness = ColorToHsl(colour, hue, saturation);
  // clGray has lightness 120, not above 140, so it gets white text.
  const std::int32_t threshold = hue != 0 || saturation > 9 ? 120 : 140;
  return lightness > threshold ? clBlack : clWhite;
}

}  // namespace plevorin
