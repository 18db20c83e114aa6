// Calendar numbers of a date given as day, month and year: weekday, zodiac sign, leap years and
// the length of a month.
#pragma once

#include <cstdint>

namespace plevorin {

// Gregorian; a year <= 0 is first replaced by 3 - year.
[[nodiscard]] bool IsLeapYear(std::int32_t year);

// A month above 12 carries whole years into the year (12, 24, ... stay December), a month below
// 1 borrows whole years (0 is the December before).
[[nodiscard]] std::int32_t DaysInMonth(std::int32_t month, std::int32_t year);

// 1 = Monday .. 7 = Sunday; years below 1 are moved up by whole 400-year cycles first.
// 1 January 2001 is a Monday.
[[nodiscard]] std::int32_t WeekdayNumber(std::int32_t day, std::int32_t month, std::int32_t year);

// 1 = Capricorn (22 December - 20 January), 2 = Aquarius (from 21 January), ...
// 12 = Sagittarius (23 November - 21 December). A month outside 1..12 counts as January; the
// year does not matter.
[[nodiscard]] std::int32_t ZodiacNumber(std::int32_t day, std::int32_t month, std::int32_t year);

}  // namespace plevorin
