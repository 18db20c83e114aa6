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

// The cells of one record, indexed by field id. A cell holds a text, a 64-bit integer and a real
// side by side, each stored on its own: a cell that was never given one of them reads it as "",
// 0 or 0.0. The array has the length its growth rule gives, but only written cells take memory.
// The first few texts live inside the record itself, so that a sort by them touches the record
// and nothing else.
class DataTextT {
 public:
  [[nodiscard]] std::int32_t size() const { return length_; }
  // The stored text; the view lives until the cell's text is written again.
  [[nodiscard]] std::string_view Text(std::int32_t fieldId) const {
    for (std::size_t i = 0; i < inlineCount_; ++i) {
      if (inlineIds_[i] == fieldId) return inlineTexts_[i];
    }
    const std::string* text = FindMoreText(fieldId);
    return text == nullptr ? std::string_view() : std::string_view(*text);
  }
  [[nodiscard]] std::int64_t IntValue(std::int32_t fieldId) const;
  [[nodiscard]] double RealValue(std::int32_t fieldId) const;
  // Writers; `fieldId` must lie inside the array.
  void SetText(std::int32_t fieldId, std::string text);
  void SetIntValue(std::int32_t fieldId, std::int64_t value);
  void SetRealValue(std::int32_t fieldId, double value);
  // Lengthens the array with empty cells; never shortens it.
  void Grow(std::int32_t length);
  void Clear();

 private:
  struct TextEntry {
    std::int32_t fieldId;
    std::string text;
  };
  struct NumberEntry {
    std::int32_t fieldId;
    std::int64_t intValue = 0;
    double realValue = 0;
  };
  // Texts beyond the inline ones and all numbers: rare, so kept out of the record.
  struct MoreCells {
    std::vector<TextEntry> texts;
    std::vector<NumberEntry> numbers;
  };
  static constexpr std::size_t kInlineTexts = 3;

  [[nodiscard]] const std::string* FindMoreText(std::int32_t fieldId) const;
  [[nodiscard]] const NumberEntry* FindNumber(std::int32_t fieldId) const;
  NumberEntry& Number(std::int32_t fieldId);
  MoreCells& More();

  std::uint8_t inlineCount_ = 0;
  std::array<std::uint8_t, kInlineTexts> inlineIds_{};
  std::int32_t length_ = 0;
  std::array<std::string, kInlineTexts> inlineTexts_;
  std::unique_ptr<MoreCells> more_;
};

// Two cache lines, aligned, so that what a sort reads first shares the first line.
struct alignas(64) DataRecT {
  DataRecT();
  DataRecT(DataRecT&&) noexcept;
  DataRecT& operator=(DataRecT&&) noexcept;
  ~DataRecT();

  std::int32_t originalNo = 0;  // the record number the record was created under
  bool included = true;
  std::uint8_t origin = 0;  // 3 when created by AppendRecordText
  DataTextT texts;
  std::unique_ptr<FileInfoT> info;  // null while the record holds the empty state
};

// The record's file information; the shared empty state when it holds none.
[[nodiscard]] const FileInfoT& InfoOf(const DataRecT& record);

struct FieldDescT {
  std::array<std::string, 8> parts;  // parts 1..8 at indexes 0..7
  FieldKind kind = fkText;
  bool grouped = true;
};

// How a sort key reads its field; fixed when the key is parsed, since kinds never change.
enum class KeyReader : std::uint8_t { OriginalNumber, Integer, Real, StoredText, ComputedText };

struct SortKeyT {
  std::int32_t field = 0;
  std::int32_t pipeField = 0;
  bool descending = false;
  bool cased = false;
  std::string name;
  std::string keyText;
  KeyReader reader = KeyReader::OriginalNumber;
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
  BusyControl* busyControl = nullptr;  // disabled while sorting; null for none
  std::unique_ptr<ProgressGauge> gauge;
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
