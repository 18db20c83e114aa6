/*
 * Table-driven checks of the calendar helpers: leap years, month lengths, ISO weekday numbers and
 * zodiac sign numbers. One more test compares WeekdayNumber with std::chrono for every day across
 * eight centuries. Each row carries its inputs and expected value, and SCOPED_TRACE labels it so a
 * failure names the case.
 */
#include "lib/support/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace plevorin {
namespace {

TEST(IsLeapYear, GregorianWithYearsBeforeOneShifted) {
  struct Row {
    std::int32_t year;
    bool expected;
  };
  // The Gregorian century rule is pinned by 1900 and 2100 (not leap) and 2000 and 2400 (leap). The
  // last three rows fix the results for years below 1.
  const Row rows[] = {{2000, true}, {1900, false}, {2004, true}, {2001, false}, {2100, false},
                      {2400, true}, {0, false},    {-1, true},   {-97, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.year);
    EXPECT_EQ(IsLeapYear(row.year), row.expected);
  }
}

TEST(DaysInMonth, MonthsOutsideTheYearCarryYears) {
  struct Row {
    std::int32_t month, year, expected;
  };
  // Months outside 1 to 12 roll into neighbouring years. Month 0 of 2001 is December 2000, so -10
  // counts back to February 2000 and gives 29. Month 14 of 2003 is February 2004, also 29.
  const Row rows[] = {
      {1, 2001, 31},  {2, 2001, 28},   {2, 2000, 29},   {2, 1900, 28},   {4, 2001, 30},
      {12, 2001, 31}, {0, 2001, 31},   {13, 2000, 31},  {14, 2000, 28},  {14, 2003, 29},
      {24, 2001, 31}, {-10, 2001, 29}, {-22, 2001, 28}, {-11, 2001, 31},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.month) + "/" + std::to_string(row.year));
    EXPECT_EQ(DaysInMonth(row.month, row.year), row.expected);
  }
}

TEST(WeekdayNumber, MondayIsOne) {
  struct Row {
    std::int32_t day, month, year, expected;
  };
  // 30 December 1899 is a Saturday (6) and 1 January 2001 a Monday (1), so day 7 of that month is
  // Sunday, 7.
  const Row rows[] = {
      {1, 1, 2001, 1},   {7, 1, 2001, 7}, {29, 2, 2000, 2}, {1, 3, 2000, 3},
      {30, 12, 1899, 6}, {1, 1, 1, 1},    {1, 1, 0, 6},     {3, 2, 2007, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.day) + "." + std::to_string(row.month) + "." +
                 std::to_string(row.year));
    EXPECT_EQ(WeekdayNumber(row.day, row.month, row.year), row.expected);
  }
}

// iso_encoding numbers Monday 1 through Sunday 7, the same scheme WeekdayNumber uses. The range
// runs to the end of February 2401, so it crosses the century rules for 1700, 1800, 1900, 2000 and
// 2400.
TEST(WeekdayNumber, AgreesWithTheStandardCalendarOverCenturies) {
  using namespace std::chrono;
  for (sys_days day = sys_days{year{1600} / January / 1}; day < sys_days{year{2401} / March / 1};
       day += days{1}) {
    const year_month_day date{day};
    const int expected = static_cast<int>(weekday{day}.iso_encoding());
    // ASSERT stops at the first mismatching day, so one error does not flood the output with
    // failures for the rest of the range. std::chrono day and month convert only to unsigned,
    // which is why they are cast twice.
    ASSERT_EQ(WeekdayNumber(static_cast<int>(static_cast<unsigned>(date.day())),
                            static_cast<int>(static_cast<unsigned>(date.month())),
                            static_cast<int>(date.year())),
              expected)
        << static_cast<int>(date.year()) << "-" << static_cast<unsigned>(date.month()) << "-"
        << static_cast<unsigned>(date.day());
  }
}

TEST(ZodiacNumber, SignsChangeAfterTheirLastDay) {
  struct Row {
    const char* name;
    std::int32_t day, month, expected;
  };
  // Each pair of rows takes the last day of one sign and the first day of the next, so a boundary
  // that is off by one fails. Month 0 and month 13 are both read as January here.
  const Row rows[] = {
      {"20 January Capricorn", 20, 1, 1},       {"21 January Aquarius", 21, 1, 2},
      {"19 February Aquarius", 19, 2, 2},       {"20 February Pisces", 20, 2, 3},
      {"22 November Scorpio", 22, 11, 11},      {"23 November Sagittarius", 23, 11, 12},
      {"21 December Sagittarius", 21, 12, 12},  {"22 December Capricorn", 22, 12, 1},
      {"month 13 counts as January", 1, 13, 1}, {"month 0 counts as January", 25, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The year is fixed at 2001, so only day and month decide the sign in these rows.
    EXPECT_EQ(ZodiacNumber(row.day, row.month, 2001), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
