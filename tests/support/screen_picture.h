// The screen of an Xvfb server as a picture, read from the XWD file that the server keeps in its
// frame-buffer folder (XvfbScreen::frameBufferFolder), for tests that look at a real window from
// outside: where its controls are, and what they show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plevorin {

// 0xRRGGBB.
using Rgb = std::uint32_t;

// Pixels from (left, top) up to, not including, (right, bottom).
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  [[nodiscard]] int Width() const { return right - left; }
  [[nodiscard]] int Height() const { return bottom - top; }
  [[nodiscard]] bool Contains(int x, int y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top

  [[nodiscard]] Rgb At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  [[nodiscard]] ScreenRect Bounds() const { return {0, 0, width, height}; }
};

// The picture of a 24-bit true-colour XWD file (what Xvfb -fbdir writes); nothing for a file
// that is missing, cut short or of another kind.
[[nodiscard]] std::optional<ScreenPicture> ReadXwdFile(const std::string& path);

// Whether each channel of `a` is within `tolerance` of the same channel of `b`.
[[nodiscard]] bool NearColor(Rgb a, Rgb b, int tolerance);

// The smallest rectangle inside `area` that holds every pixel near `color`; nothing when there
// is none.
[[nodiscard]] std::optional<ScreenRect> ColorBounds(const ScreenPicture& picture,
                                                    const ScreenRect& area, Rgb color,
                                                    int tolerance);

}  // namespace plevorin
