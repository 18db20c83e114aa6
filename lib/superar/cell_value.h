// The value handed to SetCell: a tagged value whose integer, date and text alternatives are
// stored; the other alternatives stand for values the table drops.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace plevorin {

// A date-time: days since 1899-12-30, the time of day as the fraction.
struct DateValue {
  double days = 0;
};

// Alternatives the table does not store: empty, floating point, boolean.
struct EmptyValue {};

using CellValue = std::variant<EmptyValue, std::int64_t, DateValue, std::string, double, bool>;

}  // namespace plevorin
