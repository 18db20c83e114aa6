// Letter patterns for dates and times ("yyyy-mm-dd", "HH:ii:ss:l", "a:H:ii:ss") and the
// day-fraction text they can show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

// Writes `value` (a date-time, see date_time.h) by the letters of `pattern`; every other
// character is copied.
//
// Number letters: d day, m month, y year, H hour 0..23, h hour 1..12, i minute, s second,
// l millisecond, a the never-filled `extra` of DateInfoT (always 0). A run of one letter prints
// its number once, filled with `fill` to as many characters as that letter occurs in the whole
// pattern: in front, but behind for l, and never cut ("-" goes before the fill of a negative
// number). y instead keeps only that many last digits of the year. An empty fill fills with " ",
// the fill "\r" not at all.
//
// Text letters print one character of their text per occurrence, in order over the whole
// pattern, and nothing once it is used up: M month name, D weekday name, z zodiac sign,
// p "am"/"pm", c ordinal suffix of the day ("st", "nd", "rd", "th"), f and F (each on its own)
// DayFraction of the time, x the days since 1 January 2323 in thousandths of a tropical year,
// X the days since 31 January 2260 times 1.09927053 (x and X negative for earlier dates, written
// with up to 11 decimals, trailing zeros dropped).
[[nodiscard]] std::string FormatDateLetters(std::string_view pattern, std::string_view fill,
                                            double value);

// The five digits after the point of (hour * 3600 + minute * 60 + second) / 86400 written with
// five decimals, a whole day counting as 0: noon gives "50000".
[[nodiscard]] std::string DayFraction(std::int32_t hour, std::int32_t minute, std::int32_t second);

}  // namespace plevorin
