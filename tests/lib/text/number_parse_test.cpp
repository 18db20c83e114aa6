/*
 * Tests the number readers. IntOfText needs the whole text to be an int and gives -1 otherwise.
 * IntOfTextLenient picks digits out of any text. RealOfText reads a decimal-point number and gives
 * its second argument only on overflow.
 */
#include "lib/text/number_parse.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(IntOfText, StrictWholeText) {
  struct Row {
    const char* text;
    int expected;
  };
  // A leading blank, trailing letter, lone sign or value outside int all give -1; 2147483648 is
  // one past the int maximum.
  const Row rows[] = {{"", -1},          {"-", -1},       {"12a", -1},          {" 1", -1},
                      {"0", 0},          {"42", 42},      {"-7", -7},           {"+5", 5},
                      {"2147483647", 2147483647},         {"2147483648", -1},   {"-2147483648", -2147483647 - 1},
                      {"99999999999999999999", -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IntOfText(row.text), row.expected);
  }
}

TEST(IntOfTextLenient, KeepsDigitsPointsAndLeadingMinus) {
  struct Row {
    const char* text;
    int expected;
  };
  // Other bytes are skipped, a minus counts only before the first digit ("1-2" gives 12), a point
  // stops the reading ("1.2.3" gives 1), and overflow gives 0.
  const Row rows[] = {{"", 0},      {"abc", 0},  {"12a", 12},  {"Section 12b", 12},
                      {"-3.9", -3}, {"1-2", 12}, {"x-5", -5},  {"1.2.3", 1},
                      {"3000000000", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IntOfTextLenient(row.text), row.expected);
  }
}

TEST(RealOfText, DecimalPointWhateverTheLocaleAndFallbackOnOverflow) {
  EXPECT_DOUBLE_EQ(RealOfText("", 9), 0);
  EXPECT_DOUBLE_EQ(RealOfText("0.1", 9), 0.1);
  EXPECT_DOUBLE_EQ(RealOfText("w 2.5 px", 9), 2.5);
  // A comma is skipped rather than read as a decimal mark, so "1,5" reads as 15.
  EXPECT_DOUBLE_EQ(RealOfText("1,5", 9), 15);
  EXPECT_DOUBLE_EQ(RealOfText("-", 9), 0);
  // Four hundred nines overflow a double, so the fallback 9 comes back.
  EXPECT_DOUBLE_EQ(RealOfText(std::string(400, '9'), 9), 9);
}

}  // namespace
}  // namespace plevorin
