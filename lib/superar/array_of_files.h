// The record table: records numbered 1..count, each with cells for the field ids 0..105 that hold
// a text, a 64-bit integer and a real side by side, plus the table's field catalogue, sort state,
// settings of the computed fields and the state of its settings-text reader.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lib/superar/field_kind.h"
#include "lib/superar/progress.h"

namespace plevorin {

struct FileInfoT;

struct DataCellT {
  std::string text;
  std::int64_t intValue = 0;
  double realValue = 0;
};

// The cells of one record, indexed by field id. The array has the length its growth rule gives,
// but only cells that were written take memory; the others read as empty cells.
class DataTextT {
 public:
  [[nodiscard]] std::int32_t size() const { return length_; }
  // The cell of `fieldId`, or null when it was never written or lies beyond the array.
  [[nodiscard]] const DataCellT* Find(std::int32_t fieldId) const;
  // The cell of `fieldId` for writing; `fieldId` must lie inside the array.
  DataCellT& Cell(std::int32_t fieldId);
  // Lengthens the array with empty cells; never shortens it.
  void Grow(std::int32_t length);
  void Clear();

 private:
  struct EntryT {
    std::int32_t fieldId;
    DataCellT cell;
  };
  std::vector<EntryT> entries_;
  std::int32_t length_ = 0;
};

struct DataRecT {
  DataRecT();
  DataRecT(DataRecT&&) noexcept;
  DataRecT& operator=(DataRecT&&) noexcept;
  ~DataRecT();

  bool included = true;
  DataTextT texts;
  std::int32_t originalNo = 0;  // the record number the record was created under
  std::uint8_t origin = 0;      // 3 when created by AppendRecordText
  std::unique_ptr<FileInfoT> info;  // null while the record holds the empty state
};

// The record's file information; the shared empty state when it holds none.
[[nodiscard]] const FileInfoT& InfoOf(const DataRecT& record);

struct FieldDescT {
  std::array<std::string, 8> parts;  // parts 1..8 at indexes 0..7
  FieldKind kind = fkText;
  bool grouped = true;
};

struct SortKeyT {
  std::int32_t field = 0;
  std::int32_t pipeField = 0;
  bool descending = false;
  bool cased = false;
  std::string name;
  std::string keyText;
};

inline constexpr int kSortKeySlots = 50;  // 49 keys and the closing key

struct ArrayOfFiles {
  ArrayOfFiles();
  ArrayOfFiles(const ArrayOfFiles&) = delete;
  ArrayOfFiles& operator=(const ArrayOfFiles&) = delete;
  ~ArrayOfFiles();

  std::int32_t count = 0;
  std::vector<DataRecT> records;  // index 0 is never a record

  // Catalogue and sort.
  std::array<FieldDescT, kFieldCount> fields;
  BusyControlT* busyControl = nullptr;  // disabled while sorting; null for none
  std::unique_ptr<ProgressGaugeT> gauge;
  bool naturalCompare = false;
  std::string sortOrder = "alphabetical";
  std::array<SortKeyT, kSortKeySlots + 1> sortKeys;  // slots 1..50
  std::int32_t sortKeyCount = 0;                     // parsed keys plus the closing key
  std::string keySeparator = "^";

  // Settings of the computed fields.
  std::int32_t groupField = 0;
  std::string rootA = "c:\\";
  std::string rootB = "c:\\";
  std::uint8_t rootOptions = 0;
  std::int32_t compareFieldA = 53;
  std::int32_t compareFieldB = 61;

  // Settings-text reader.
  std::string currentSection;
  std::int32_t sectionNumber = 0;
  std::int32_t pendingRecord = -1;
  bool awaitingQuote = false;
  std::string lineBreak;
};

}  // namespace plevorin
