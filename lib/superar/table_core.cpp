/*
 * Keeps a table of records in a vector indexed from 1, where slot 0 is never a record and count
 * marks the last live record; slots beyond count are ready-made empty records. Each record's cells
 * live in a DataTextT: a few texts in fixed inline slots, while further texts and all numbers go
 * to an overflow block that is made on first need and searched linearly. Writes resolve their
 * record number through ResolveForWriting, which may grow the table, then widen the record's cell
 * length and store the value by its alternative. Reads resolve without growing and turn the value
 * into text by the field's kind, asking the computed fields first.
 */
#include "lib/superar/table_core.h"

#include <algorithm>

#include "lib/superar/computed_fields.h"
#include "lib/support/file_info.h"
#include "lib/support/number_text.h"

namespace plevorin {
namespace {

// Shared read-only info that InfoOf returns for records with no info of their own; it is built
// once by ResetFileInfo on first use.
const FileInfoT& EmptyFileInfo() {
  static const FileInfoT empty = [] {
    FileInfoT info;
    ResetFileInfo(info);
    return info;
  }();
  return empty;
}

// The record number for writing: beyond count the table grows to it. 0 when none.
std::int32_t ResolveForWriting(ArrayOfFiles& table, std::int32_t recordNo) {
  if (recordNo == 0) recordNo = table.count;
  if (recordNo <= 0) return 0;
  if (recordNo > table.count) {
    // Slots up to recordNo are made before count moves, so every record between the old count and
    // recordNo becomes an empty record whose originalNo is its index.
    EnsureCapacity(table, recordNo, false);
    table.count = recordNo;
  }
  return recordNo;
}

// Cell arrays grow to the field id plus a spare slot, or ten spare slots from id 69 on.
void GrowCellsFor(DataRecT& record, std::int32_t fieldId) {
  if (record.texts.size() >= fieldId + 1) return;
  // Example: field 5 grows the length to 7, and field 70 grows it to 81.
  const std::int32_t step = fieldId <= 68 ? 1 : 10;
  record.texts.Grow(fieldId + step + 1);
}

// Visitor over CellValue. Integers go to the int part of the field's number entry, dates go to its
// real part as days, and texts are moved into the cell. Empty, double and bool values leave the
// cell as it was.
struct StoreValue {
  DataRecT& record;
  std::int32_t fieldId;
  void operator()(std::int64_t value) const { record.texts.SetIntValue(fieldId, value); }
  void operator()(DateValue value) const { record.texts.SetRealValue(fieldId, value.days); }
  void operator()(std::string& value) const { record.texts.SetText(fieldId, std::move(value)); }
  void operator()(const EmptyValue&) const {}
  void operator()(double) const {}
  void operator()(bool) const {}
};

}  // namespace

// Searches only the overflow texts; inline texts are not looked at here.
const std::string* DataTextT::FindMoreText(std::int32_t fieldId) const {
  if (!more_) return nullptr;
  for (const TextEntry& entry : more_->texts) {
    if (entry.fieldId == fieldId) return &entry.text;
  }
  return nullptr;
}

const DataTextT::NumberEntry* DataTextT::FindNumber(std::int32_t fieldId) const {
  if (!more_) return nullptr;
  for (const NumberEntry& entry : more_->numbers) {
    if (entry.fieldId == fieldId) return &entry;
  }
  return nullptr;
}

DataTextT::MoreCells& DataTextT::More() {
  if (!more_) more_ = std::make_unique<MoreCells>();
  return *more_;
}

// Finds or appends the single number entry of a field. Its int and real parts share that entry, so
// setting one keeps the other. The call to More() in the loop has already made more_, which is why
// more_ is used directly below.
DataTextT::NumberEntry& DataTextT::Number(std::int32_t fieldId) {
  for (NumberEntry& entry : More().numbers) {
    if (entry.fieldId == fieldId) return entry;
  }
  return more_->numbers.emplace_back(NumberEntry{fieldId});
}

// A field with no number entry reads 0.
std::int64_t DataTextT::IntValue(std::int32_t fieldId) const {
  const NumberEntry* number = FindNumber(fieldId);
  return number == nullptr ? 0 : number->intValue;
}

double DataTextT::RealValue(std::int32_t fieldId) const {
  const NumberEntry* number = FindNumber(fieldId);
  return number == nullptr ? 0 : number->realValue;
}

// The search goes through the inline slots, then takes a free inline slot, then the overflow
// entries. An id already stored is overwritten in place, so one field never holds two texts.
void DataTextT::SetText(std::int32_t fieldId, std::string text) {
  for (std::size_t i = 0; i < inlineCount_; ++i) {
    if (inlineIds_[i] == fieldId) {
      inlineTexts_[i] = std::move(text);
      return;
    }
  }
  if (inlineCount_ < kInlineTexts) {
    inlineIds_[inlineCount_] = static_cast<std::uint8_t>(fieldId);
    inlineTexts_[inlineCount_++] = std::move(text);
    return;
  }
  for (TextEntry& entry : More().texts) {
    if (entry.fieldId == fieldId) {
      entry.text = std::move(text);
      return;
    }
  }
  more_->texts.push_back(TextEntry{fieldId, std::move(text)});
}

void DataTextT::SetIntValue(std::int32_t fieldId, std::int64_t value) {
  Number(fieldId).intValue = value;
}

void DataTextT::SetRealValue(std::int32_t fieldId, double value) {
  Number(fieldId).realValue = value;
}

void DataTextT::Grow(std::int32_t length) { length_ = std::max(length_, length); }

// Inline strings are emptied rather than destroyed, and the overflow block is freed.
void DataTextT::Clear() {
  for (std::size_t i = 0; i < inlineCount_; ++i) inlineTexts_[i].clear();
  inlineCount_ = 0;
  more_.reset();
  length_ = 0;
}

DataRecT::DataRecT() = default;
DataRecT::DataRecT(DataRecT&&) noexcept = default;
DataRecT& DataRecT::operator=(DataRecT&&) noexcept = default;
DataRecT::~DataRecT() = default;

const FileInfoT& InfoOf(const DataRecT& record) {
  return record.info ? *record.info : EmptyFileInfo();
}

ArrayOfFiles::ArrayOfFiles() : gauge(std::make_unique<ProgressGauge>()) {}
ArrayOfFiles::~ArrayOfFiles() = default;

void ClearTable(ArrayOfFiles& table) {
  table.currentSection.clear();
  table.sectionNumber = 0;
  table.pendingRecord = -1;
  table.awaitingQuote = false;
  table.lineBreak.clear();
  table.records.clear();
  table.count = 0;
}

void EnsureCapacity(ArrayOfFiles& table, std::int32_t n, bool exact) {
  // A count above n means record n already exists, so only count <= n can grow the array.
  if (n <= 0 || table.count > n) return;
  const std::int32_t oldHigh =
      std::max(static_cast<std::int32_t>(table.records.size()) - 1, std::int32_t{0});
  if (oldHigh > n) return;
  const std::int32_t newHigh =
      exact ? n : n + std::min(10000, std::max(table.count / 4 + 10, 50));
  table.records.resize(static_cast<std::size_t>(newHigh) + 1);
  // Slot 0 never gets an originalNo here, because the loop starts above oldHigh, which is at least
  // 0.
  for (std::int32_t slot = oldHigh + 1; slot <= newHigh; ++slot) {
    table.records[static_cast<std::size_t>(slot)].originalNo = slot;
  }
}

void TrimCapacity(ArrayOfFiles& table) {
  if (table.count == 0) {
    ClearTable(table);
    return;
  }
  // Keeps slot 0 plus records 1..count.
  table.records.resize(static_cast<std::size_t>(table.count) + 1);
  table.records.shrink_to_fit();
}

void AppendRecord(ArrayOfFiles& table) {
  // count rises first so that EnsureCapacity, which skips only when count exceeds n, makes room
  // for the new last record.
  ++table.count;
  EnsureCapacity(table, table.count, false);
}

void AppendRecordText(ArrayOfFiles& table, std::string_view text, std::int32_t fieldId) {
  AppendRecord(table);
  // Record 0 in SetCell means the last record, which is the one just appended.
  SetCellText(table, fieldId, text);
  table.records[static_cast<std::size_t>(table.count)].origin = 3;
}

void SetCell(ArrayOfFiles& table, std::int32_t recordNo, std::int32_t fieldId, CellValue value) {
  const std::int32_t resolved = ResolveForWriting(table, recordNo);
  // Record 0 of an empty table also resolves to 0.
  if (resolved == 0 || fieldId < 0) return;
  DataRecT& record = table.records[static_cast<std::size_t>(resolved)];
  // The cell length grows before the value's alternative is looked at, so dropped alternatives
  // still widen the record.
  GrowCellsFor(record, fieldId);
  std::visit(StoreValue{record, fieldId}, value);
}

void SetCellText(ArrayOfFiles& table, std::int32_t fieldId, std::string_view text) {
  SetCell(table, 0, std::max(fieldId, std::int32_t{0}), std::string(text));
}

std::int32_t ResolveRecordNo(const ArrayOfFiles& table, std::int32_t recordNo) {
  if (recordNo == 0) recordNo = table.count;
  return recordNo > 0 && recordNo <= table.count ? recordNo : 0;
}

std::string GetCellText(const ArrayOfFiles& table, std::int32_t recordNo, std::int32_t fieldId,
                        bool formatted) {
  const std::int32_t resolved = ResolveRecordNo(table, recordNo);
  if (resolved == 0) return {};
  return GetRecordText(table, table.records[static_cast<std::size_t>(resolved)], fieldId, resolved,
                       formatted);
}

std::string GetRecordText(const ArrayOfFiles& table, const DataRecT& record, std::int32_t fieldId,
                          std::int32_t recordNo, bool formatted) {
  // Guards the fields index, so unknown ids read as empty text.
  if (!IsFieldId(fieldId)) return {};
  const FieldDescT& desc = table.fields[static_cast<std::size_t>(fieldId)];
  switch (desc.kind) {
    case fkInteger: {
      std::string text = IntText(GetCellInteger(table, record, fieldId, recordNo));
      return formatted && desc.grouped ? GroupDigits(text) : text;
    }
    case fkDate:
    case fkTime:
      return DateTimeText(GetCellReal(table, record, fieldId), desc.kind);
    case fkText:
      break;
  }
  if (IsComputedText(fieldId)) return ComputedText(table, record, fieldId);
  return std::string(StoredText(record, fieldId));
}

std::string_view RecordTextView(const ArrayOfFiles& table, const DataRecT& record,
                                std::int32_t fieldId, std::int32_t recordNo,
                                std::string& scratch) {
  // Only stored text fields can be viewed without copying; the view stays valid until that cell is
  // written.
  if (IsFieldId(fieldId) && table.fields[static_cast<std::size_t>(fieldId)].kind == fkText &&
      !IsComputedText(fieldId)) {
    return StoredText(record, fieldId);
  }
  // The returned view points into scratch, so it lives only as long as scratch holds this result.
  scratch = GetRecordText(table, record, fieldId, recordNo, false);
  return scratch;
}

std::string GetFirstFieldText(const ArrayOfFiles& table, std::int32_t recordNo) {
  return GetCellText(table, recordNo, 0, false);
}

std::int64_t GetCellInteger(const ArrayOfFiles& table, const DataRecT& record,
                            std::int32_t fieldId, std::int32_t recordNo) {
  // A computed integer takes precedence over a stored one; a field with neither reads 0.
  if (const std::optional<std::int64_t> computed =
          ComputedInteger(table, record, fieldId, recordNo)) {
    return *computed;
  }
  return record.texts.IntValue(fieldId);
}

double GetCellReal(const ArrayOfFiles& table, const DataRecT& record, std::int32_t fieldId) {
  (void)table;
  if (const std::optional<double> computed = ComputedReal(record, fieldId)) return *computed;
  return record.texts.RealValue(fieldId);
}

std::string_view StoredText(const DataRecT& record, std::int32_t fieldId) {
  return record.texts.Text(fieldId);
}

}  // namespace plevorin
