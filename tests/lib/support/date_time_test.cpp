/*
 * Tests the date-value arithmetic the other date helpers build on. A value counts days from 30
 * December 1899 as its integer part and the time of day as its fraction. EncodeDate and EncodeTime
 * build such values. DecodeDateTime turns one back into fields, or returns nothing outside years 1
 * to 9999. CompareDates and DateDifference look only at the calendar day. NowDateTime is checked
 * loosely against the system clock.
 */
#include "lib/support/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plevorin {
namespace {

TEST(EncodeDate, DaysFromTheEndOf1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1899, 12, 31), 1);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(2007, 2, 3), 39116);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  // Day 32 of January rolls over into 1 February instead of being rejected.
  EXPECT_EQ(EncodeDate(2001, 1, 32), EncodeDate(2001, 2, 1));
}

TEST(EncodeTime, FractionOfADay) {
  EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  // One millisecond is 1/86,400,000 of a day, the finest step the decode tests check.
  EXPECT_EQ(EncodeTime(0, 0, 0, 1), 1.0 / 86400000);
}

TEST(DecodeDateTime, FieldsOfADateAndTime) {
  const auto fields = DecodeDateTime(EncodeDate(2007, 2, 3) + EncodeTime(9, 5, 7, 3));
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->dayNumber, 39116);
  EXPECT_EQ(fields->year, 2007);
  EXPECT_EQ(fields->month, 2);
  EXPECT_EQ(fields->day, 3);
  EXPECT_EQ(fields->hour, 9);
  EXPECT_EQ(fields->minute, 5);
  EXPECT_EQ(fields->second, 7);
  EXPECT_EQ(fields->millisecond, 3);
}

// The days include the first and last decodable dates, where the magnitude leaves the fewest bits
// for the fraction. Times in the last second before midnight would tip into the next day if
// rounding were off. In all, 9000 values are decoded.
TEST(DecodeDateTime, EveryMillisecondComesBackExactly) {
  for (double day : {EncodeDate(1899, 12, 30), EncodeDate(2007, 2, 3), EncodeDate(9999, 12, 31)}) {
    for (int second : {0, 7, 59}) {
      for (int ms = 0; ms < 1000; ++ms) {
        const auto fields = DecodeDateTime(day + EncodeTime(23, 59, second, ms));
        ASSERT_TRUE(fields);
        ASSERT_EQ(fields->second, second) << day << " ms " << ms;
        ASSERT_EQ(fields->millisecond, ms) << day << " s " << second;
        ASSERT_EQ(fields->dayNumber, static_cast<int>(day));
      }
    }
  }
}

TEST(DecodeDateTime, AlmostMidnightRoundsIntoTheNextDay) {
  // The gap to midnight is under a millisecond, so rounding to the nearest millisecond carries
  // into 4 February at 00:00.
  const auto fields = DecodeDateTime(EncodeDate(2007, 2, 3) + 0.99999999999);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->day, 4);
  EXPECT_EQ(fields->hour, 0);
  EXPECT_EQ(fields->millisecond, 0);
}

TEST(DecodeDateTime, NegativeValueCountsItsFractionForward) {
  const auto fields = DecodeDateTime(-1.25);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->year, 1899);
  EXPECT_EQ(fields->month, 12);
  EXPECT_EQ(fields->day, 29);
  EXPECT_EQ(fields->hour, 6);
  // Subtracting almost a day leaves the integer part at year 1's first day. The fraction read
  // forward gives 23:59:59.999, so the value is still decodable.
  const auto first = DecodeDateTime(EncodeDate(1, 1, 1) - EncodeTime(23, 59, 59, 999));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->year, 1);
  EXPECT_EQ(first->day, 1);
  EXPECT_EQ(first->hour, 23);
  EXPECT_EQ(first->millisecond, 999);
}

TEST(DecodeDateTime, NothingOutsideYearsOneToNineThousandNineHundredNinetyNine) {
  // Adding 0.999999999999 to the last day rounds into year 10000, so it fails like adding a whole
  // day.
  const double rows[] = {std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(),
                         EncodeDate(1, 1, 1) - 1,
                         EncodeDate(9999, 12, 31) + 1,
                         EncodeDate(9999, 12, 31) + 0.999999999999,
                         1e300};
  for (double value : rows) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(DecodeDateTime(value));
  }
}

TEST(NowDateTime, ReadsTheClock) {
  const double first = NowDateTime();
  const double second = NowDateTime();
  ASSERT_TRUE(DecodeDateTime(first));
  EXPECT_GE(DecodeDateTime(first)->year, 2024);
  EXPECT_GE(second, first);
  // Two reads in a row must not go backwards and must lie under an hour, 1/24 of a day, apart.
  EXPECT_LT(second - first, 1.0 / 24);
}

TEST(MillisecondsToDays, DividesByADay) {
  EXPECT_EQ(MillisecondsToDays(86400000), 1.0);
  EXPECT_EQ(MillisecondsToDays(0), 0.0);
  EXPECT_EQ(MillisecondsToDays(43200000), 0.5);
  EXPECT_EQ(MillisecondsToDays(-86400000), -1.0);
}

TEST(CompareDates, CalendarDatesOnly) {
  const double day = EncodeDate(2001, 1, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char* name;
    double date1, date2;
    int expected;
  };
  // The result is 0 for the same day, 1 when the first date is later and 2 when it is earlier. An
  // invalid value sorts before any valid one, and two invalid values compare equal.
  const Row rows[] = {
      {"same moment", day, day, 0},          {"same day other time", day + 0.9, day + 0.1, 0},
      {"later day", day + 1, day + 0.9, 1},  {"earlier year", EncodeDate(2000, 12, 31), day, 2},
      {"invalid before valid", nan, day, 2}, {"valid after invalid", day, 1e12, 1},
      {"two invalid", nan, 1e12, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CompareDates(row.date1, row.date2), row.expected);
  }
}

TEST(DateDifference, WholeDaysNeverNegative) {
  const double day = EncodeDate(2001, 1, 1);
  struct Row {
    const char* name;
    double date1, date2;
    int expected;
  };
  // The result is the absolute number of calendar days, so 23:00 to 01:00 the next morning counts
  // as 1. A NaN or out-of-range value gives 0.
  const Row rows[] = {
      {"same day", day + 0.9, day, 0},
      {"a week", EncodeDate(2001, 1, 7), day, 6},
      {"a week backwards", day, EncodeDate(2001, 1, 7), 6},
      {"late evening to early morning", day + 23.0 / 24, day + 1 + 1.0 / 24, 1},
      {"across a leap year", EncodeDate(2001, 1, 1), EncodeDate(2000, 1, 1), 366},
      {"invalid", std::numeric_limits<double>::quiet_NaN(), day, 0},
      {"out of range", day, EncodeDate(1, 1, 1) - 5, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DateDifference(row.date1, row.date2), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
