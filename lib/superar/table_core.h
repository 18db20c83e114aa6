// Storing and reading records: the table grows by appends and by writes beyond its end, and
// unknown record numbers or field ids read as "", 0 and 0.0. Record number 0 means the last.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/superar/array_of_files.h"
#include "lib/superar/cell_value.h"

namespace plevorin {

// No records; catalogue and settings kept; the settings-text reader starts anew.
void ClearTable(ArrayOfFiles& table);
// Makes room for record n: exactly, or with 50..10000 spare slots (a quarter of count plus 10).
// New slots are empty records whose originalNo is their index.
void EnsureCapacity(ArrayOfFiles& table, std::int32_t n, bool exact);
// Cuts the record array to count (ClearTable for an empty table).
void TrimCapacity(ArrayOfFiles& table);

void AppendRecord(ArrayOfFiles& table);
// AppendRecord, then the text into `fieldId` of the new record, which gets origin 3.
void AppendRecordText(ArrayOfFiles& table, std::string_view text, std::int32_t fieldId);

// Stores an integer, date or text value; other alternatives are dropped, but the record's cell
// array still grows. A record number beyond count grows the table to it; record 0 of an empty
// table, a negative record number or a negative field id change nothing.
void SetCell(ArrayOfFiles& table, std::int32_t recordNo, std::int32_t fieldId, CellValue value);
// SetCell on the last record with a text value; a negative field id is taken as 0.
void SetCellText(ArrayOfFiles& table, std::int32_t fieldId, std::string_view text);

// The record number that `recordNo` names for reading (0 = last), or 0 when there is none.
[[nodiscard]] std::int32_t ResolveRecordNo(const ArrayOfFiles& table, std::int32_t recordNo);

// The cell's value as text by the field's kind, computed fields computed; "" when the record or
// field does not exist. Formatted readings digit-group integer fields.
[[nodiscard]] std::string GetCellText(const ArrayOfFiles& table, std::int32_t recordNo,
                                      std::int32_t fieldId, bool formatted);
[[nodiscard]] std::string GetFirstFieldText(const ArrayOfFiles& table, std::int32_t recordNo);
// The value of an integer field of `record`; `recordNo` is what the record number field reads.
[[nodiscard]] std::int64_t GetCellInteger(const ArrayOfFiles& table, const DataRecT& record,
                                          std::int32_t fieldId, std::int32_t recordNo);
// The value of a date or time field of `record`.
[[nodiscard]] double GetCellReal(const ArrayOfFiles& table, const DataRecT& record,
                                 std::int32_t fieldId);

// GetCellText of a record already at hand; `recordNo` is what the record number field reads.
[[nodiscard]] std::string GetRecordText(const ArrayOfFiles& table, const DataRecT& record,
                                        std::int32_t fieldId, std::int32_t recordNo,
                                        bool formatted);
// As GetRecordText unformatted, but a stored text field is read as a view of its cell without
// copying; any other reading is made in `scratch` and viewed there.
[[nodiscard]] std::string_view RecordTextView(const ArrayOfFiles& table, const DataRecT& record,
                                              std::int32_t fieldId, std::int32_t recordNo,
                                              std::string& scratch);

// The stored text of a cell without any computation; empty when the cell does not exist.
// The view lives as long as the cell is not written.
[[nodiscard]] std::string_view StoredText(const DataRecT& record, std::int32_t fieldId);

}  // namespace plevorin
