// Date-time values: a double whose integer part counts days from 30 December 1899 and whose
// fraction is the time of day. Encoding and decoding them, comparing their dates, and the clock.
#pragma once

#include <cstdint>
#include <optional>

namespace plevorin {

// The fields of a date-time value, decoded to whole milliseconds.
struct DateTimeFields {
  std::int32_t dayNumber = 0;  // days from 30 December 1899, after rounding to milliseconds
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  std::int32_t millisecond = 0;
};

// The date-time of midnight at the start of a proleptic Gregorian date; `month` is 1..12, a day
// beyond the end of the month counts on into the following months.
[[nodiscard]] double EncodeDate(std::int32_t year, std::int32_t month, std::int32_t day);

// The fraction of a day that a time of day stands for. It is added to the date of a day from
// 30 December 1899 on and subtracted from the date of an earlier day (see DecodeDateTime).
[[nodiscard]] double EncodeTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                                std::int32_t millisecond);

// Decodes a value between 1 January 0001 and 31 December 9999; nothing for any other value and
// for infinities and NaN. The time of day is rounded to the nearest millisecond (a time that
// rounds up to midnight belongs to the next day), so a value built from whole milliseconds
// decodes to exactly those milliseconds. A negative value counts its integer part toward the
// past and its fraction as the time of that day: -1.25 is 29 December 1899, 06:00.
[[nodiscard]] std::optional<DateTimeFields> DecodeDateTime(double value);

// The local date and time now.
[[nodiscard]] double NowDateTime();

// ms / 86 400 000.
[[nodiscard]] double MillisecondsToDays(std::int64_t ms);

// Compares the calendar dates of two values, times ignored: 0 equal, 1 when date1 is later,
// 2 when it is earlier. A value that does not decode counts as a date before every valid one.
[[nodiscard]] std::int32_t CompareDates(double date1, double date2);

// The number of days between the calendar dates of two values, never negative; 0 when either
// value does not decode.
[[nodiscard]] std::int32_t DateDifference(double date1, double date2);

}  // namespace plevorin
