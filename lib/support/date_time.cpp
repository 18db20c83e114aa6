/*
 * Converts between date-time doubles and calendar fields, using std::chrono's proleptic Gregorian
 * dates counted from kEpoch. DecodeDateTime rounds the time of day once to whole milliseconds;
 * CompareDates and DateDifference work on the day numbers it returns, so a time that rounds up to
 * midnight belongs to the next date there too. NowDateTime builds the value from local time.
 */
#include "lib/support/date_time.h"

#include <time.h>
#include <chrono>
#include <cmath>
#include <ctime>

namespace plevorin {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t kMsPerDay = 86'400'000;
// Day 0 of the value scale.
constexpr sys_days kEpoch = std::chrono::year{1899} / std::chrono::December / 30;

constexpr std::int32_t DayNumberOf(year_month_day date) {
  return static_cast<std::int32_t>((sys_days{date} - kEpoch).count());
}

// kFirstDay is negative; both bounds are day numbers on the value scale.
constexpr std::int32_t kFirstDay = DayNumberOf(std::chrono::year{1} / std::chrono::January / 1);
constexpr std::int32_t kLastDay = DayNumberOf(std::chrono::year{9999} / std::chrono::December / 31);

}  // namespace

double EncodeDate(std::int32_t year, std::int32_t month, std::int32_t day) {
  const sys_days date = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{1};
  // The date starts at day 1 and day - 1 is added, so a day beyond the month counts on:
  // EncodeDate(2024, 1, 32) is 1 February 2024.
  return static_cast<double>((date - kEpoch).count() + day - 1);
}

double EncodeTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                  std::int32_t millisecond) {
  // 64 bits keep the millisecond sum from overflowing; 12:00 gives 43 200 000, half of kMsPerDay.
  const std::int64_t ms = ((std::int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
  return static_cast<double>(ms) / kMsPerDay;
}

std::optional<DateTimeFields> DecodeDateTime(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double wholeDays = std::trunc(value);
  // The bounds are checked on the double before the cast, so a huge value cannot overflow the
  // int32.
  if (wholeDays < kFirstDay || wholeDays > kLastDay) return std::nullopt;
  std::int32_t dayNumber = static_cast<std::int32_t>(wholeDays);
  // Rounding the fraction once to a millisecond count keeps every field exact; multiplying the
  // fraction out field by field would turn 07.003 seconds into 07.002.
  std::int64_t ms = std::llround(std::fabs(value - wholeDays) * kMsPerDay);
  // A fraction within half a millisecond of 1 rounds to kMsPerDay and becomes 00:00 of the next
  // day.
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    ++dayNumber;
  }
  if (dayNumber > kLastDay) return std::nullopt;
  const year_month_day date{kEpoch + days{dayNumber}};
  DateTimeFields fields;
  fields.dayNumber = dayNumber;
  fields.year = static_cast<std::int32_t>(date.year());
  fields.month = static_cast<std::int32_t>(static_cast<unsigned>(date.month()));
  fields.day = static_cast<std::int32_t>(static_cast<unsigned>(date.day()));
  fields.hour = static_cast<std::int32_t>(ms / 3'600'000);
  fields.minute = static_cast<std::int32_t>(ms / 60'000 % 60);
  fields.second = static_cast<std::int32_t>(ms / 1000 % 60);
  fields.millisecond = static_cast<std::int32_t>(ms % 1000);
  return fields;
}

double NowDateTime() {
  const auto now = std::chrono::system_clock::now();
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // std::tm has no milliseconds, so they come from the clock's count.
  const auto ms = static_cast<std::int32_t>(sinceEpoch % 1000);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, ms);
}

double MillisecondsToDays(std::int64_t ms) {
  return static_cast<double>(ms) / kMsPerDay;
}

std::int32_t CompareDates(double date1, double date2) {
  const auto fields1 = DecodeDateTime(date1);
  const auto fields2 = DecodeDateTime(date2);
  // A value that does not decode sits one day before kFirstDay, so two such values compare equal.
  const std::int64_t day1 = fields1 ? fields1->dayNumber : std::int64_t{kFirstDay} - 1;
  const std::int64_t day2 = fields2 ? fields2->dayNumber : std::int64_t{kFirstDay} - 1;
  if (day1 == day2) return 0;
  return day1 > day2 ? 1 : 2;
}

std::int32_t DateDifference(double date1, double date2) {
  const auto fields1 = DecodeDateTime(date1);
  const auto fields2 = DecodeDateTime(date2);
  if (!fields1 || !fields2) return 0;
  const std::int32_t difference = fields1->dayNumber - fields2->dayNumber;
  return difference < 0 ? -difference : difference;
}

}  // namespace plevorin
