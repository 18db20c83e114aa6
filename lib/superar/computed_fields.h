// Field ids whose value is computed when read: from other fields of the record, from its file
// information, its flags or settings of the table; and the formatted readings of dates, times
// and digit-grouped integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/superar/array_of_files.h"

namespace plevorin {

// Whether GetCellText computes this text field instead of reading its cell.
[[nodiscard]] bool IsComputedText(std::int32_t fieldId);
[[nodiscard]] std::string ComputedText(const ArrayOfFiles& table, const DataRecT& record,
                                       std::int32_t fieldId);
// The value of a computed integer field; nothing for a stored one. `recordNo` is what field 69
// reads.
[[nodiscard]] std::optional<std::int64_t> ComputedInteger(const ArrayOfFiles& table,
                                                          const DataRecT& record,
                                                          std::int32_t fieldId,
                                                          std::int32_t recordNo);
// The value of a date or time field taken from the file information; nothing for a stored one.
[[nodiscard]] std::optional<double> ComputedReal(const DataRecT& record, std::int32_t fieldId);

// A date field as "yyyy-mm-dd", a time field as "HH:ii:ss:l".
[[nodiscard]] std::string DateTimeText(double value, FieldKind kind);
// "'" before every group of three digits counted from the right: 1234567 reads 1'234'567,
// -123 stays -123.
[[nodiscard]] std::string GroupDigits(std::string_view decimal);

}  // namespace plevorin
