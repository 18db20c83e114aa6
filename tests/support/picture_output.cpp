#include "tests/support/picture_output.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/bitmap.h"
#include "tests/support/screen_picture.h"

namespace plevorin {

// Writes test pictures as PNG files into the folder named by PLEVORIN_TEST_PICTURES, or into
// "pictures" when that is unset or empty. The screen-picture overload first copies the wanted area
// into a TBitmap and then saves it.
std::string SaveTestPicture(const TBitmap& bitmap, std::string_view name) {
  const char* folder = std::getenv("PLEVORIN_TEST_PICTURES");
  const std::filesystem::path dir = folder != nullptr && *folder != '\0' ? folder : "pictures";
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  const std::string path = (dir / (std::string(name) + ".png")).string();
  bitmap.SaveToPngFile(path);
  return path;
}

std::string SaveTestPicture(const ScreenPicture& picture, const ScreenRect& wanted,
                            std::string_view name) {
  // The area is clipped to the screen, and a negative width or height becomes an empty bitmap.
  const ScreenRect area{std::max(wanted.left, 0), std::max(wanted.top, 0),
                        std::min(wanted.right, picture.width),
                        std::min(wanted.bottom, picture.height)};
  TBitmap bitmap(std::max(area.Width(), 0), std::max(area.Height(), 0));
  TCanvas& canvas = bitmap.Canvas();
  // One fill per run of equal pixels in a row: a window's picture is mostly flat areas.
  for (int y = area.top; y < area.bottom; ++y) {
    int runStart = area.left;
    // x runs up to area.right itself so that the last run of a row is filled: for colours A A B
    // from left 0, the fills are [0, 2) at x = 2 and [2, 3) at x = 3.
    for (int x = area.left + 1; x <= area.right; ++x) {
      const Rgb color = picture.At(runStart, y);
      if (x < area.right && picture.At(x, y) == color) continue;
      canvas.Brush().Color =
          RGB(static_cast<int>(color >> 16), static_cast<int>(color >> 8 & 0xFFU),
              static_cast<int>(color & 0xFFU));
      canvas.FillRect(TRect{runStart - area.left, y - area.top, x - area.left, y - area.top + 1});
      runStart = x;
    }
  }
  return SaveTestPicture(bitmap, name);
}

}  // namespace plevorin
