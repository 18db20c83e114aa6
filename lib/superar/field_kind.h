// The kind of each field id: what a reader of the record table sees in its cells.
#pragma once

#include <cstdint>

namespace plevorin {

inline constexpr int kFieldCount = 106;  // field ids 0..105

[[nodiscard]] constexpr bool IsFieldId(int fieldId) { return fieldId >= 0 && fieldId < kFieldCount; }

enum FieldKind : std::uint8_t { fkText = 0, fkInteger = 1, fkDate = 2, fkTime = 3 };

// The fixed kind of a field id; fkText for ids outside 0..105.
[[nodiscard]] FieldKind FieldKindOf(int fieldId);

}  // namespace plevorin
