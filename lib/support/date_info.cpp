/*
 * Fills a DateInfoT from a date-time value: it resets the record, splits off the integer and
 * fraction parts, decodes the value and derives the rest from the decoded fields. Weekday and
 * zodiac need day, month and year set first, and the names need those numbers.
 */
#include "lib/support/date_info.h"

#include <cmath>

#include "lib/support/calendar.h"
#include "lib/support/date_names.h"
#include "lib/support/date_time.h"

namespace plevorin {
namespace {

std::int32_t DosStamp(const DateTimeFields& fields) {
  if (fields.year < 1980 || fields.year > 2107) return 0;
  // Seven bits hold the year from 1980 (0..127), then four the month, five the day, five the hour,
  // six the minute and five the seconds halved.
  const auto stamp = static_cast<std::uint32_t>(fields.year - 1980) << 25 |
                     static_cast<std::uint32_t>(fields.month) << 21 |
                     static_cast<std::uint32_t>(fields.day) << 16 |
                     static_cast<std::uint32_t>(fields.hour) << 11 |
                     static_cast<std::uint32_t>(fields.minute) << 5 |
                     static_cast<std::uint32_t>(fields.second / 2);
  return static_cast<std::int32_t>(stamp);
}

const char* OrdinalSuffix(std::int32_t day) {
  // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21 gives "st".
  if (day >= 11 && day <= 13) return "th";
  switch (day % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace

void ResetDateInfo(DateInfoT& info) {
  info = DateInfoT{};
}

void FillDateInfo(DateInfoT& info, double value) {
  ResetDateInfo(info);
  if (std::isfinite(value)) {
    // -1.25 gives date part -1 and time part -0.25.
    info.datePart = std::trunc(value);
    info.timePart = value - info.datePart;
  }
  const auto fields = DecodeDateTime(value);
  if (!fields) return;
  info.fileDate = DosStamp(*fields);
  info.day = fields->day;
  info.month = fields->month;
  info.year = fields->year;
  info.hour = static_cast<std::int16_t>(fields->hour);
  info.minute = static_cast<std::int16_t>(fields->minute);
  info.second = static_cast<std::int16_t>(fields->second);
  info.millisecond = static_cast<std::int16_t>(fields->millisecond);
  // Hour 0 gives 12 am and hour 13 gives 1 pm.
  info.hour12 = static_cast<std::int16_t>(info.hour % 12 == 0 ? 12 : info.hour % 12);
  info.ampm = info.hour < 12 ? "am" : "pm";
  info.ordinalSuffix = OrdinalSuffix(info.day);
  info.weekday = WeekdayNumber(info.day, info.month, info.year);
  info.zodiac = ZodiacNumber(info.day, info.month, info.year);
  info.monthName = MonthName(info.month);
  info.weekdayName = WeekdayName(info.weekday);
  info.zodiacName = ZodiacName(info.zodiac);
}

}  // namespace plevorin
