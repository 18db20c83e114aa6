// English names of months, weekdays and zodiac signs, looked up by their calendar numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace plevorin {

// Month 1..12 ("January" ..); "" for any other number.
[[nodiscard]] std::string_view MonthName(std::int32_t month);
// Weekday 1..7, Monday first; "" for any other number.
[[nodiscard]] std::string_view WeekdayName(std::int32_t weekday);
// Zodiac sign 1..12, Capricorn first; "" for any other number.
[[nodiscard]] std::string_view ZodiacName(std::int32_t zodiac);

}  // namespace plevorin
