/*
 * Decodes the XWD file that Xvfb keeps of its screen into a ScreenPicture of 0xRRGGBB pixels, and
 * finds where colours lie in it. ReadXwdFile reads the 25 header fields, accepts only ZPixmap
 * files with 32-bit pixels at depth 24, and rebuilds each pixel from its bytes and the header's
 * channel masks. NearColor compares two colours channel by channel, and ColorBounds uses it to box
 * the matching pixels of an area.
 */
#include "tests/support/screen_picture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace plevorin {
namespace {

// The header of an XWD file: 25 big-endian 32-bit fields, then the window name up to
// header_size, then ncolors colour entries of 12 bytes, then the pixel rows.
enum XwdField {
  // These are the indexes of the header fields read here; the fields in between are not used.
  kHeaderSize = 0,
  kVersion = 1,
  kFormat = 2,
  kDepth = 3,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColorCount = 19,
  kFieldCount = 25,
};
constexpr std::uint32_t kXwdVersion = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::size_t kColorEntryBytes = 12;

// Callers keep at + 4 within bytes, because all the header fields lie inside the 100 bytes checked
// first.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// The channel that `mask` selects, shifted down to 0..255.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  // The mask is shifted down to its lowest set bit: mask 0x00FF00 gives shift 8, so the green byte
  // comes out as 0..255.
  int shift = 0;
  while (((mask >> shift) & 1U) == 0) ++shift;
  return (pixel & mask) >> shift;
}

}  // namespace

std::optional<ScreenPicture> ReadXwdFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A missing or unreadable file yields no bytes and so fails here as well.
  if (bytes.size() < kFieldCount * 4) return std::nullopt;
  std::array<std::uint32_t, kFieldCount> field{};
  for (std::size_t i = 0; i < field.size(); ++i) field[i] = BigEndianAt(bytes, i * 4);
  if (field[kVersion] != kXwdVersion || field[kFormat] != kZPixmap || field[kBitsPerPixel] != 32 ||
      field[kDepth] != 24) {
    return std::nullopt;
  }
  const std::size_t width = field[kWidth];
  const std::size_t height = field[kHeight];
  const std::size_t stride = field[kBytesPerLine];
  const std::size_t start =
      std::size_t{field[kHeaderSize]} + std::size_t{field[kColorCount]} * kColorEntryBytes;
  // Every row must hold width 4-byte pixels and all rows must lie inside the file, so the reads
  // below stay in bounds.
  if (stride < width * 4 || start + stride * height > bytes.size()) return std::nullopt;

  ScreenPicture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.reserve(width * height);
  const bool mostSignificantFirst = field[kByteOrder] != 0;
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const std::size_t at = start + y * stride + x * 4;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t byte = static_cast<unsigned char>(bytes[at + i]);
        // A nonzero byte-order field puts bytes 11 22 33 44 together as 0x11223344; zero puts them
        // together as 0x44332211.
        pixel |= mostSignificantFirst ? byte << (8 * (3 - i)) : byte << (8 * i);
      }
      picture.pixels.push_back(Channel(pixel, field[kRedMask]) << 16 |
                               Channel(pixel, field[kGreenMask]) << 8 |
                               Channel(pixel, field[kBlueMask]));
    }
  }
  return picture;
}

bool NearColor(Rgb a, Rgb b, int tolerance) {
  // Only the low three bytes are compared, so any top byte is ignored.
  for (int shift : {0, 8, 16}) {
    const int ca = static_cast<int>((a >> shift) & 0xFFU);
    const int cb = static_cast<int>((b >> shift) & 0xFFU);
    if (std::abs(ca - cb) > tolerance) return false;
  }
  return true;
}

std::optional<ScreenRect> ColorBounds(const ScreenPicture& picture, const ScreenRect& area,
                                      Rgb color, int tolerance) {
  const int right = std::min(area.right, picture.width);
  const int bottom = std::min(area.bottom, picture.height);
  std::optional<ScreenRect> found;
  for (int y = std::max(area.top, 0); y < bottom; ++y) {
    for (int x = std::max(area.left, 0); x < right; ++x) {
      if (!NearColor(picture.At(x, y), color, tolerance)) continue;
      // Rows are scanned from the top down, so the first match fixes top and later matches only
      // push bottom to y + 1, while left and right widen on any row.
      if (!found) {
        found = ScreenRect{x, y, x + 1, y + 1};
      } else {
        found->left = std::min(found->left, x);
        found->right = std::max(found->right, x + 1);
        found->bottom = y + 1;
      }
    }
  }
  return found;
}

}  // namespace plevorin
