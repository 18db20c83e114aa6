/*
 * Computes calendar numbers from plain day, month and year integers; WeekdayNumber adds the
 * lengths of earlier months through DaysInMonth, which folds months outside 1..12 into
 * neighbouring years and asks IsLeapYear about February.
 */
#include "lib/support/calendar.h"

#include <array>
#include <cstddef>

namespace plevorin {
namespace {

constexpr std::array<std::int32_t, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
// The last day of each month that still belongs to the sign numbered like the month.
constexpr std::array<std::int32_t, 12> kLastDayOfSign = {20, 19, 20, 20, 20, 21,
                                                         22, 23, 23, 23, 22, 21};

// Floor division, so that the years borrowed by a month below 1 are counted the right way.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // C++ division truncates toward zero, so one is subtracted when there is a remainder and the
  // signs differ: FloorDiv(-1, 12) gives -1, not 0.
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

bool IsLeapYear(std::int32_t year) {
  const std::int64_t y = year <= 0 ? 3 - std::int64_t{year} : year;
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::int32_t DaysInMonth(std::int32_t month, std::int32_t year) {
  const std::int64_t yearsCarried = FloorDiv(std::int64_t{month} - 1, 12);
  // Month 14 gives February of the next year; month 0 gives December of the year before.
  const std::int64_t monthOfYear = month - yearsCarried * 12;
  if (monthOfYear == 2 && IsLeapYear(static_cast<std::int32_t>(year + yearsCarried))) return 29;
  return kDaysInMonth[static_cast<std::size_t>(monthOfYear - 1)];
}

std::int32_t WeekdayNumber(std::int32_t day, std::int32_t month, std::int32_t year) {
  std::int64_t cycleYear = year;
  if (cycleYear < 1) cycleYear += (1 - cycleYear + 399) / 400 * 400;
  const std::int64_t y = cycleYear - 1;
  // Each earlier year adds 365 days, which is 1 mod 7, plus its leap days: for 1 January 2001 h is
  // 2486, remainder 1, Monday.
  std::int64_t h = y + y / 4 - y / 100 + y / 400 + day;
  for (std::int32_t m = 1; m < month; ++m) {
    h += DaysInMonth(m, static_cast<std::int32_t>(cycleYear));
  }
  const auto weekday = static_cast<std::int32_t>(((h % 7) + 7) % 7);
  return weekday == 0 ? 7 : weekday;
}

std::int32_t ZodiacNumber(std::int32_t day, std::int32_t month, std::int32_t) {
  if (month < 1 || month > 12) month = 1;
  // 21 January moves on to 2; 22 December wraps round to 1.
  if (day <= kLastDayOfSign[static_cast<std::size_t>(month - 1)]) return month;
  return month == 12 ? 1 : month + 1;
}

}  // namespace plevorin
