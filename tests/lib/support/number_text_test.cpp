/*
 * Checks number-to-text helpers: whole numbers across the full 64-bit range, padding a text to a
 * width on either side, padding integers with the sign kept first, and fixed-point reals written
 * with a point.
 */
#include "lib/support/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace plevorin {
namespace {

TEST(IntText, SignAndFullRange) {
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(IntText(42), "42");
  EXPECT_EQ(IntText(-42), "-42");
  EXPECT_EQ(IntText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(IntText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// Width counts bytes and the text is never cut. The fill is repeated and the last copy trimmed,
// but only at character boundaries, so a two-byte fill with three free bytes adds one copy. An
// empty fill means a space, and a carriage-return fill pads nothing.
TEST(PadText, FillsToWidthWithoutCutting) {
  struct Row {
    const char* name;
    const char* text;
    const char* fill;
    std::int32_t width;
    PadSide side;
    const char* expected;
  };
  const Row rows[] = {
      {"empty text", "", "-", 3, PadSide::Front, "---"},
      {"front", "5", "0", 2, PadSide::Front, "05"},
      {"behind", "5", "0", 3, PadSide::Behind, "500"},
      {"already as long", "abc", "0", 3, PadSide::Front, "abc"},
      {"longer than width", "abc", "0", 2, PadSide::Front, "abc"},
      {"zero width", "x", "0", 0, PadSide::Front, "x"},
      {"negative width", "x", "0", -3, PadSide::Front, "x"},
      {"empty fill is a space", "7", "", 3, PadSide::Front, "  7"},
      {"carriage return fill pads nothing", "7", "\r", 5, PadSide::Front, "7"},
      {"long fill repeated and cut in front", "7", "ab", 4, PadSide::Front, "aba7"},
      {"long fill repeated and cut behind", "7", "ab", 4, PadSide::Behind, "7aba"},
      {"multi-byte fill that fits", "x", "\xC3\xA9", 5, PadSide::Front, "\xC3\xA9\xC3\xA9x"},
      {"multi-byte fill never split", "x", "\xC3\xA9", 4, PadSide::Front, "\xC3\xA9x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PadText(row.text, row.fill, row.width, row.side), row.expected);
  }
}

// The sign goes before the fill, so -7 at width 3 with "0" gives "-07", and with an empty fill
// gives "- 7". The lowest int64 still prints in full.
TEST(PadInt, MinusStaysInFrontOfTheFill) {
  struct Row {
    std::int64_t n;
    std::int32_t width;
    const char* fill;
    const char* expected;
  };
  const Row rows[] = {
      {5, 2, "0", "05"},
      {0, 3, "0", "000"},
      {123, 2, "0", "123"},
      {-7, 3, "0", "-07"},
      {-5, 1, "0", "-5"},
      {-7, 3, "", "- 7"},
      {7, 3, "\r", "7"},
      {std::numeric_limits<std::int64_t>::min(), 0, "0", "-9223372036854775808"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(PadInt(row.n, row.width, row.fill), row.expected);
  }
}

// Decimals outside 0 to 11 fall back to 11, so both -1 and 12 give eleven places. A value that
// rounds to zero is written without a minus sign.
TEST(RealText, FixedPointWithPointWhateverTheLocale) {
  struct Row {
    std::int32_t decimals;
    double value;
    const char* expected;
  };
  const Row rows[] = {
      {2, 3.14159, "3.14"},
      {0, 1234.7, "1235"},
      {3, -1.5, "-1.500"},
      {-1, 0.5, "0.50000000000"},
      {12, 0.5, "0.50000000000"},
      {11, 0.1, "0.10000000000"},
      {2, 1e20, "100000000000000000000.00"},
      {2, -0.001, "0.00"},
      {0, -0.0, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(RealText(row.decimals, row.value), row.expected);
  }
}

// Only zeros after the point are dropped, then a point left bare, so 10 and 100 keep their zeros;
// -0.0001 at three places becomes 0.
TEST(RealTextTrimmed, DropsTrailingZerosAndPointOnly) {
  struct Row {
    std::int32_t decimals;
    double value;
    const char* expected;
  };
  const Row rows[] = {
      {11, 2.5, "2.5"}, {11, 3, "3"},      {2, 10, "10"},      {0, 100, "100"},
      {11, 0.1, "0.1"}, {3, -0.0001, "0"}, {2, -2.50, "-2.5"}, {11, 1e-11, "0.00000000001"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(RealTextTrimmed(row.decimals, row.value), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
