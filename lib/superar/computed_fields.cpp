/*
 * Computes the values of derived fields at read time. ComputedText handles the text ids that
 * IsComputedText lists, each from the record's stored cells, its included flag or table settings,
 * and returns the stored cell for any other id. ComputedInteger and ComputedReal return nothing
 * for ids they do not compute, so their callers then read the stored cell. Fields 94 and 100 read
 * other fields through GetRecordText, but pass their own id so that they never read themselves.
 * DateTimeText and GroupDigits format values for display.
 */
#include "lib/superar/computed_fields.h"

#include <cstdlib>

#include "lib/superar/settings_text.h"
#include "lib/superar/table_core.h"
#include "lib/superar/word_sort.h"
#include "lib/support/date_format.h"
#include "lib/support/digits.h"
#include "lib/support/file_info.h"
#include "lib/support/path_files.h"
#include "lib/support/path_resolve.h"
#include "lib/support/path_text.h"
#include "lib/support/reshape.h"
#include "lib/text/case.h"
#include "lib/text/lists.h"
#include "lib/text/number_parse.h"

namespace plevorin {
namespace {

// Either a slash or a backslash counts, so both path styles are recognised.
bool HoldsSeparator(std::string_view text) {
  return text.find_first_of("/\\") != std::string_view::npos;
}

// Field 61's stored path resolved against the folder in field 52.
std::string ResolvedNamePath(const DataRecT& record) {
  return CombinePath(StoredText(record, 61), StoredText(record, 52));
}

// Field 61 when set, else field 53; a name holding a separator yields only the final name of the
// path that ResolvedNamePath builds.
std::string NameValue(const DataRecT& record) {
  std::string name(StoredText(record, 61));
  if (name.empty()) name = StoredText(record, 53);
  if (HoldsSeparator(name)) return PathName(ResolvedNamePath(record));
  return name;
}

// With a separator in field 61, the folder part of the resolved path; otherwise field 52 as
// stored.
std::string FolderValue(const DataRecT& record) {
  if (HoldsSeparator(StoredText(record, 61))) return SplitPath(ResolvedNamePath(record)).folder;
  return std::string(StoredText(record, 52));
}

// FirstNumber takes a 1-based start position by reference; the position it leaves behind is
// discarded.
std::string FirstNumberOf(std::string_view text) {
  std::int32_t position = 1;
  return FirstNumber(text, position);
}

// The value of another field of the record; a field that would read itself reads its cell, so a
// setting that names the computed field cannot recurse.
std::string ValueOf(const ArrayOfFiles& table, const DataRecT& record, std::int32_t fieldId,
                    std::int32_t readingId) {
  if (fieldId == readingId) return std::string(StoredText(record, fieldId));
  return GetRecordText(table, record, fieldId, 0, false);
}

// "" when both fields read alike, "x" when they differ only in letter case ("Abc" against "abc"),
// "X" otherwise.
std::string CompareMark(const ArrayOfFiles& table, const DataRecT& record) {
  const std::string a = ValueOf(table, record, table.compareFieldA, 94);
  const std::string b = ValueOf(table, record, table.compareFieldB, 94);
  if (a == b) return "";
  return EqualsIgnoringCase(a, b) ? "x" : "X";
}

// "" when the folder is unchanged from field 52; otherwise "m" when both paths share a root and
// "c" when they do not, upper-cased to "M" or "C" when the target folder does not exist.
std::string MoveMark(const DataRecT& record) {
  const std::string_view from = StoredText(record, 52);
  const std::string folder = FolderValue(record);
  if (from == folder) return "";
  const bool sameRoot = EqualsIgnoringCase(PathRoot(from), PathRoot(folder));
  const std::string mark = sameRoot ? "m" : "c";
  return FolderExists(folder) ? mark : UpperCaseText(mark);
}

}  // namespace

bool IsComputedText(std::int32_t fieldId) {
  switch (fieldId) {
    case 61:
    case 73:
    case 75:
    case 85:
    case 86:
    case 87:
    case 89:
    case 90:
    case 92:
    case 93:
    case 94:
    case 95:
    case 96:
    case 97:
    case 98:
    case 99:
    case 100:
      return true;
    default:
      return false;
  }
}

std::string ComputedText(const ArrayOfFiles& table, const DataRecT& record, std::int32_t fieldId) {
  switch (fieldId) {
    case 61:
      return NameValue(record);
    case 73:
      return RebasePath(table.rootA, StoredText(record, 51), table.rootB, table.rootOptions);
    case 75:
      return ReverseText(StoredText(record, 54));
    case 85:
      return ReverseText(StoredText(record, 55));
    case 86:
      return FirstNumberOf(StoredText(record, 54));
    case 87:
      return FirstNumberOf(StoredText(record, 55));
    case 89:
      return SmallestChar(StoredText(record, 54));
    case 90:
      return SortWords(StoredText(record, 54), ",", "", "aaa");
    case 92:
      return FolderValue(record);
    case 93:
      return JoinPath(FolderValue(record), NameValue(record), "-q7-");
    case 94:
      return CompareMark(table, record);
    case 95:
      return MoveMark(record);
    case 96:
      // Field 96 mirrors the record's included flag.
      return record.included ? "i" : "";
    case 97:
      return LastPathComponent(StoredText(record, 52));
    case 98:
      return SettingsLineOf(record);
    case 99:
      // Field 99 reads "a" for section header records, whose kind in field 54 is "[]" as the
      // settings reader stores it, and "b" for every other record.
      return StoredText(record, 54) == "[]" ? "a" : "b";
    case 100:
      return GroupLetter(ValueOf(table, record, table.groupField, 100), "0");
    default:
      return std::string(StoredText(record, fieldId));
  }
}

// Field 71 has the integer kind but no case here, so it falls through to nothing and is read from
// its cell.
std::optional<std::int64_t> ComputedInteger(const ArrayOfFiles& table, const DataRecT& record,
                                            std::int32_t fieldId, std::int32_t recordNo) {
  (void)table;
  switch (fieldId) {
    case 69:
      return recordNo;
    case 72:
      // Draws 0 or 1 on every call, so two reads of the same record can differ.
      return std::rand() % 2;
    case 74:
      return InfoOf(record).dates[0].zodiac;
    case 76:
      return static_cast<std::int64_t>(StoredText(record, 54).size());
    case 77:
      return static_cast<std::int64_t>(StoredText(record, 55).size());
    case 78:
      return static_cast<std::int64_t>(StoredText(record, 59).size());
    case 79:
      return static_cast<std::int64_t>(StoredText(record, 53).size());
    case 81:
      return InfoOf(record).dates[0].weekday;
    case 82:
      return InfoOf(record).size;
    case 88:
      return record.originalNo;
    case 91:
      return FieldCount(SortWords(StoredText(record, 53), ",", ",", "aaa"), ",");
    default:
      return std::nullopt;
  }
}

// Each of the three file dates yields a date field and a time field: dates[0] gives 70 and 83,
// dates[1] gives 103 and 104, dates[2] gives 101 and 102.
std::optional<double> ComputedReal(const DataRecT& record, std::int32_t fieldId) {
  const FileInfoT& info = InfoOf(record);
  switch (fieldId) {
    case 70:
      return info.dates[0].datePart;
    case 83:
      return info.dates[0].timePart;
    case 103:
      return info.dates[1].datePart;
    case 104:
      return info.dates[1].timePart;
    case 101:
      return info.dates[2].datePart;
    case 102:
      return info.dates[2].timePart;
    default:
      return std::nullopt;
  }
}

// Only fkDate takes the date pattern; every other kind gets the time pattern.
std::string DateTimeText(double value, FieldKind kind) {
  return FormatDateLetters(kind == fkDate ? "yyyy-mm-dd" : "HH:ii:ss:l", "0", value);
}

// Only a leading "-" is set apart; every other character is grouped as a digit.
std::string GroupDigits(std::string_view decimal) {
  const bool negative = !decimal.empty() && decimal.front() == '-';
  const std::string_view digits = negative ? decimal.substr(1) : decimal;
  std::string grouped = negative ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A quote goes before each position whose remaining length is a multiple of three. For
    // "1234567" that is i=1 and i=4, giving 1'234'567. The i > 0 test keeps "123456" from starting
    // with a quote.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '\'';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace plevorin
