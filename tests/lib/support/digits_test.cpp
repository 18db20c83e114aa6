/*
 * Checks the digit helpers: reading one byte as a digit value at a 1-based position, converting
 * between digit values and characters, stepping through the digits of a text, powers of two,
 * splitting a text by a 16-bit mask, and taking digit runs and numbers at a position that is moved
 * past what was read.
 */
#include "lib/support/digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace plevorin {
namespace {

// The result is the byte's code minus 48 whenever the byte is '0' or above, so 'a' gives 97 - 48 =
// 49 and byte 0xFF gives 255 - 48 = 207; bytes below '0' and positions outside the text give -1.
TEST(DigitAt, ByteMinusZeroOrMinusOne) {
  struct Row {
    const char* name;
    const char* text;
    std::int32_t position;
    std::int32_t expected;
  };
  const Row rows[] = {
      {"empty", "", 1, -1},
      {"before the text", "5", 0, -1},
      {"after the text", "5", 2, -1},
      {"digit", "a5", 2, 5},
      {"zero", "0", 1, 0},
      {"below zero", "/", 1, -1},
      {"space", " ", 1, -1},
      {"letter above nine", "a", 1, 49},
      {"high byte", "\xFF", 1, 207},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DigitAt(row.text, row.position), row.expected);
  }
}

TEST(DigitChar, CodeFortyEightPlusN) {
  EXPECT_EQ(DigitChar(0), '0');
  EXPECT_EQ(DigitChar(9), '9');
  // No range check on the value: 17 + 48 = 65, the code of 'A'.
  EXPECT_EQ(DigitChar(17), 'A');
  EXPECT_EQ(CharDigit('7'), 7);
  EXPECT_EQ(CharDigit('-'), -1);
}

// The space at 1 and the minus at 2 are skipped, '1' sits at 3 so the position ends at 4, and '2'
// at 5 leaves 6; with no digit left the call returns false and resets the position to 1.
TEST(NextDigit, WalksTheDigitsThenStartsOver) {
  const std::string text = " -1 2";
  std::int32_t position = 1;
  std::int32_t value = -99;
  ASSERT_TRUE(NextDigit(text, position, value));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(position, 4);
  ASSERT_TRUE(NextDigit(text, position, value));
  EXPECT_EQ(value, 2);
  EXPECT_EQ(position, 6);
  EXPECT_FALSE(NextDigit(text, position, value));
  EXPECT_EQ(position, 1);
}

// A position below 1 is raised to 1 before the search.
TEST(NextDigit, PositionBeforeTheTextStartsAtOne) {
  std::int32_t position = -4;
  std::int32_t value = 0;
  ASSERT_TRUE(NextDigit("7", position, value));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(position, 2);
}

TEST(PowerOfTwo, WithinSixtyThreeBits) {
  EXPECT_EQ(PowerOfTwo(0), 1);
  EXPECT_EQ(PowerOfTwo(1), 2);
  EXPECT_EQ(PowerOfTwo(10), 1024);
  EXPECT_EQ(PowerOfTwo(62), std::int64_t{1} << 62);
  // Exponents outside 0 to 62 give 0 rather than reaching the sign bit.
  EXPECT_EQ(PowerOfTwo(63), 0);
  EXPECT_EQ(PowerOfTwo(-1), 0);
}

// Bit 0 of the mask belongs to the last character. With "abcd" and 0b0101, bits 0 and 2 keep 'd'
// and 'b' in text order, while 'c' then 'a' go to moved from the end backwards. Characters more
// than sixteen from the end have no bit and are moved.
TEST(SplitByMask, BitsCountFromTheEnd) {
  struct Row {
    const char* name;
    std::string text;
    std::uint16_t mask;
    const char* kept;
    const char* moved;
  };
  const Row rows[] = {
      {"empty", "", 0xFFFF, "", ""},
      {"alternate bits", "abcd", 0b0101, "bd", "ca"},
      {"no bits", "abc", 0, "", "cba"},
      {"all bits", "abc", 0xFFFF, "abc", ""},
      {"beyond sixteen always moved", "xyzabcdefghijklmnop", 0xFFFF, "abcdefghijklmnop", "zyx"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both outputs start non-empty to show the call replaces them rather than appending.
    std::string kept = "stale";
    std::string moved = "stale";
    SplitByMask(row.text, row.mask, kept, moved);
    EXPECT_EQ(kept, row.kept);
    EXPECT_EQ(moved, row.moved);
  }
}

// A non-digit or a position outside the text gives empty and leaves the position where it was.
TEST(DigitRunAt, TakesTheRunAndMovesPastIt) {
  struct Row {
    const char* text;
    std::int32_t position;
    const char* expected;
    std::int32_t after;
  };
  const Row rows[] = {
      {"", 1, "", 1},      {"ab123cd", 3, "123", 6}, {"ab123", 3, "123", 6},
      {"ab123", 1, "", 1}, {"12", 5, "", 5},         {"12", 0, "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " at " + std::to_string(row.position));
    std::int32_t position = row.position;
    EXPECT_EQ(DigitRunAt(row.text, position), row.expected);
    EXPECT_EQ(position, row.after);
  }
}

// The first digit run at or after the position is returned without leading zeros, keeping one zero
// for an all-zero run. The position ends past the run, or one past the text end when no digit is
// found; position 0 starts at 1.
TEST(FirstNumber, FirstRunWithoutLeadingZeros) {
  struct Row {
    const char* text;
    std::int32_t position;
    const char* expected;
    std::int32_t after;
  };
  const Row rows[] = {
      {"", 1, "", 1},        {"abc", 1, "", 4},  {"Section 007b", 1, "7", 12}, {"x000y", 1, "0", 5},
      {"a1b22", 3, "22", 6}, {"12", 0, "12", 3}, {"120", 1, "120", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::int32_t position = row.position;
    EXPECT_EQ(FirstNumber(row.text, position), row.expected);
    EXPECT_EQ(position, row.after);
  }
}

}  // namespace
}  // namespace plevorin
