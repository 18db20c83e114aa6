/*
 * Reads a TBitmap through Pixel(x, y), rows from the top and each row from the left, to count
 * exact colour matches or to copy one row.
 */
#include "tests/support/pixels.h"

#include "platform/bitmap.h"

namespace plevorin {

int CountPixels(const TBitmap& bitmap, TColor color) {
  int n = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) n += bitmap.Pixel(x, y) == color ? 1 : 0;
  }
  return n;
}

std::vector<TColor> PixelRow(const TBitmap& bitmap, int y) {
  std::vector<TColor> row;
  row.reserve(static_cast<std::size_t>(bitmap.Width()));
  for (int x = 0; x < bitmap.Width(); ++x) row.push_back(bitmap.Pixel(x, y));
  return row;
}

}  // namespace plevorin
