// A date-time value broken down into the numbers and names that date formatting and the
// computed date fields read.
#pragma once

#include <cstdint>
#include <string>

namespace plevorin {

struct DateInfoT {
  std::int32_t fileDate = 0;  // DOS date-time stamp; 0 outside the years 1980..2107
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;
  std::int32_t weekday = 0;  // 1 = Monday .. 7 = Sunday
  std::int32_t zodiac = 0;   // 1 = Capricorn .. 12 = Sagittarius
  std::int16_t hour = 0;
  std::int16_t minute = 0;
  std::int16_t second = 0;
  std::int16_t millisecond = 0;
  std::int16_t hour12 = 0;  // 1..12
  std::int16_t extra = 0;   // printed by the format letter "a"; never filled
  std::string monthName;
  std::string weekdayName;
  std::string zodiacName;
  std::string ampm;           // "am" or "pm"
  std::string ordinalSuffix;  // "st", "nd", "rd" or "th" for the day
  double datePart = 0;        // integer part of the value
  double timePart = 0;        // fraction of the value
};

// All numbers 0, all texts empty.
void ResetDateInfo(DateInfoT& info);

// Breaks `value` down (see DecodeDateTime). A value that does not decode leaves the record reset,
// apart from the date and time parts of a finite value.
void FillDateInfo(DateInfoT& info, double value);

}  // namespace plevorin
