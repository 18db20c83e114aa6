/*
 * Maps calendar numbers to English names through fixed tables counted from 1. The views point at
 * string literals, so they stay valid for the whole program.
 */
#include "lib/support/date_names.h"

#include <array>
#include <cstddef>

namespace plevorin {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kZodiacNames = {
    "Capricorn", "Aquarius", "Pisces", "Aries", "Taurus",  "Gemini",
    "Cancer",    "Leo",      "Virgo",  "Libra", "Scorpio", "Sagittarius"};

template <std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, std::int32_t number) {
  // The range is checked before the cast, so 0 or a negative number gives an empty view rather
  // than a wrapped index; 13 is out of range for months.
  if (number < 1 || static_cast<std::size_t>(number) > N) return "";
  return names[static_cast<std::size_t>(number) - 1];
}

}  // namespace

std::string_view MonthName(std::int32_t month) {
  return NameOf(kMonthNames, month);
}
std::string_view WeekdayName(std::int32_t weekday) {
  return NameOf(kWeekdayNames, weekday);
}
std::string_view ZodiacName(std::int32_t zodiac) {
  return NameOf(kZodiacNames, zodiac);
}

}  // namespace plevorin
