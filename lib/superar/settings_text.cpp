/*
 * Parses settings text line by line into records and writes a record back as a line.
 * ReadSettingsText splits the text and feeds ReadLine. ReadLine keeps its state in the table
 * between calls: currentSection and sectionNumber for the open section, and pendingRecord,
 * awaitingQuote and lineBreak for a value spread over several lines. Each line goes through
 * ParseSettingsLine. FindSettingRecord then finds the record by lowered key and section, or a new
 * one is appended, and StoreSetting fills the record's fields. Fields 0/51 hold the lowered and
 * the written key, 52/53 the lowered and the written value, 54 the kind, 56/58 the section, 57 the
 * comment and 59 the section number. SettingsLineOf reads these fields back.
 */
#include "lib/superar/settings_text.h"

#include "lib/superar/table_core.h"
#include "lib/support/number_text.h"
#include "lib/text/case.h"
#include "lib/text/normalise.h"
#include "lib/text/number_parse.h"
#include "lib/text/search.h"
#include "lib/text/text_pieces.h"

namespace plevorin {
namespace {

// These kind markers are stored in field 54 and tested again by SettingsLineOf and computed field
// 99.
constexpr std::string_view kHeaderKind = "[]";
constexpr std::string_view kMultiLineKind = "\"\"";
constexpr std::string_view kCrLf = "\r\n";

// The line is blank-trimmed, so a quote with spaces around it still counts.
bool IsLoneQuote(std::string_view line) { return TrimBlanks(line) == "\""; }

std::string_view StoredOf(const ArrayOfFiles& table, std::int32_t recordNo,
                          std::int32_t fieldId) {
  // Records are indexed directly by their number, and every loop here runs from 1 to count.
  return StoredText(table.records[static_cast<std::size_t>(recordNo)], fieldId);
}

void SetText(ArrayOfFiles& table, std::int32_t recordNo, std::int32_t fieldId,
             std::string_view text) {
  SetCell(table, recordNo, fieldId, std::string(text));
}

// Appends the line to field 52 in lower case and to field 53 as written. lineBreak is empty for
// the first line, so the values start without a break. It is CR LF afterwards, so the lines "a"
// and "B" give "a\r\nB" in field 53.
void CollectValueLine(ArrayOfFiles& table, std::string_view line) {
  const std::int32_t r = table.pendingRecord;
  SetText(table, r, 52,
          std::string(StoredOf(table, r, 52)) + table.lineBreak + LowerCaseText(line));
  SetText(table, r, 53, std::string(StoredOf(table, r, 53)) + table.lineBreak + std::string(line));
  table.lineBreak = kCrLf;
}

void ReadLine(ArrayOfFiles& table, std::string_view line) {
  if (table.pendingRecord >= 0 && table.awaitingQuote && !IsLoneQuote(line)) {
    // The key ended with "=" but no value follows: it is a key with an empty value after all.
    SetText(table, table.pendingRecord, 54, "");
    table.pendingRecord = -1;
  }
  // Only the quote that follows the key's line opens a value; any later lone quote closes it,
  // so an empty value does not swallow the lines after it.
  const bool opening = table.awaitingQuote;
  table.awaitingQuote = false;
  if (table.pendingRecord >= 0) {
    if (!IsLoneQuote(line)) {
      CollectValueLine(table, line);
      return;
    }
    // The opening quote itself is consumed and is not stored.
    if (opening) return;
    table.pendingRecord = -1;
    // Clearing lineBreak lets the next multi-line value start without a leading break.
    table.lineBreak.clear();
  }

  std::string key, value, kind, section, comment;
  bool blankComment = false;
  // Blank lines, and lines with neither key, section nor comment, leave the table unchanged.
  if (!ParseSettingsLine(line, key, value, kind, section, comment, blankComment)) return;
  const bool header = kind == kHeaderKind;
  if (header) {
    table.currentSection = LowerCaseText(section);
    bool isNew = false;
    table.sectionNumber = SectionNumberOf(table, table.currentSection, isNew);
  } else if (table.count == 0) {
    ReadLine(table, "[Options]");
  }

  // Comment-only lines never match a record, so each is appended anew. Header lines have an empty
  // key, so FindSettingRecord returns the section's existing header record when there is one.
  const bool commentOnly = key.empty() && !header;
  std::int32_t r = commentOnly ? 0 : FindSettingRecord(table, key, table.currentSection);
  if (r == 0) {
    AppendRecordText(table, line, 55);
    r = table.count;
  }
  SetText(table, r, 58, table.currentSection);
  SetText(table, r, 59, IntText(table.sectionNumber));
  SetText(table, r, 56, LowerCaseText(table.currentSection));

  // A bare marker ("a=3 //") clears the comment. A line with no marker keeps the record's earlier
  // comment, so "a=1 // x" followed by "a=2" keeps "x".
  std::string storedComment = blankComment ? std::string() : comment;
  if (!blankComment && comment.empty()) storedComment = StoredOf(table, r, 57);
  StoreSetting(table, r, key, storedComment, kind, value);
  // After a line ending in "=", the next line must be a lone quote to open the value.
  if (kind == kMultiLineKind) {
    table.pendingRecord = r;
    table.awaitingQuote = true;
  }
}

}  // namespace

// A text that ends in CR LF hands a final empty line to ReadLine.
void ReadSettingsText(ArrayOfFiles& table, std::string_view text) {
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(kCrLf, from);
    if (at == std::string_view::npos) {
      ReadLine(table, text.substr(from));
      return;
    }
    ReadLine(table, text.substr(from, at - from));
    from = at + kCrLf.size();
  }
}

// Positions are 1-based. In "a=1 // x" the space before "//" is at 4, so the text after the marker
// starts at index 6 and the comment becomes "x".
std::int32_t SplitComment(std::string_view line, std::string& comment) {
  std::int32_t position = 0;
  std::size_t after = 0;
  if (StartsWith("//", line)) {
    position = 1;
    after = 2;
  } else if (const std::int32_t found = PosCase(" //", line); found > 0) {
    position = found;
    after = static_cast<std::size_t>(found) + 2;
  } else {
    comment.clear();
    return 0;
  }
  std::string_view rest = line.substr(after);
  if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  comment = rest;
  return position;
}

bool ParseSettingsLine(std::string_view line, std::string& key, std::string& value,
                       std::string& kind, std::string& section, std::string& comment,
                       bool& blankComment) {
  key.clear();
  value.clear();
  kind.clear();
  section.clear();
  const std::string trimmed = TrimBlanks(line);
  const std::int32_t marker = SplitComment(trimmed, comment);
  blankComment = marker > 0 && comment.empty();
  // marker - 1 is the count of characters before the marker: 4 keeps "a=1", and 1 keeps nothing.
  const std::string rest =
      TrimBlanks(marker > 0 ? std::string_view(trimmed).substr(0, static_cast<std::size_t>(marker - 1))
                            : std::string_view(trimmed));
  // Every bracket in the text is dropped and the rest trimmed, so "[ Main ]" names the section
  // "Main".
  if (rest.size() >= 2 && rest.front() == '[' && rest.back() == ']') {
    std::string name;
    for (char c : rest) {
      if (c != '[' && c != ']') name += c;
    }
    section = TrimBlanks(name);
    kind = kHeaderKind;
  } else if (!rest.empty()) {
    const std::size_t equals = rest.find('=');
    // find returns the first "=", so only a sole trailing "=" makes a multi-line key; "a=b=" is
    // key "a" with value "b=".
    if (equals == rest.size() - 1) {
      key = rest.substr(0, equals);
      kind = kMultiLineKind;
    } else if (equals != std::string::npos) {
      key = rest.substr(0, equals);
      value = TrimBlanks(std::string_view(rest).substr(equals + 1));
      // A leading quote is removed, and a trailing one only along with it: "\"x y\"" becomes x y,
      // while x" stays as it is.
      if (!value.empty() && value.front() == '"') {
        value.erase(0, 1);
        if (!value.empty() && value.back() == '"') value.pop_back();
      }
    } else {
      // A line without "=" is a key with an empty value.
      key = rest;
    }
    // Quotes anywhere in the key are removed before trimming.
    std::erase(key, '"');
    key = TrimBlanks(key);
  }
  return !key.empty() || kind == kHeaderKind || !comment.empty();
}

// The number comes from the first record whose lowered section matches. A new name gets one more
// than the highest number seen: with sections 1 and 2 it gets 3, and in an empty table it gets 1.
std::int32_t SectionNumberOf(const ArrayOfFiles& table, std::string_view name, bool& isNew) {
  const std::string lowered = LowerCaseText(name);
  std::int32_t highest = 0;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    const std::int32_t number = IntOfTextLenient(StoredOf(table, r, 59));
    if (StoredOf(table, r, 56) == lowered) {
      isNew = false;
      return number;
    }
    highest = std::max(highest, number);
  }
  isNew = true;
  return highest + 1;
}

std::int32_t FindSettingRecord(const ArrayOfFiles& table, std::string_view key,
                               std::string_view section) {
  const std::string loweredKey = LowerCaseText(key);
  const std::string loweredSection = LowerCaseText(section);
  for (std::int32_t r = 1; r <= table.count; ++r) {
    // An empty section matches records of any section.
    if (!section.empty() && StoredOf(table, r, 56) != loweredSection) continue;
    const bool found = key.empty() ? StoredOf(table, r, 54) == kHeaderKind
                                   : StoredOf(table, r, 0) == loweredKey;
    if (found) return r;
  }
  return 0;
}

void StoreSetting(ArrayOfFiles& table, std::int32_t recordNo, std::string_view key,
                  std::string_view comment, std::string_view kind, std::string_view value) {
  // When ResolveRecordNo gives 0, nothing is written.
  const std::int32_t r = ResolveRecordNo(table, recordNo);
  if (r == 0) return;
  const std::string trimmedKey = TrimBlanks(key);
  // The lowered copy in field 0 is what FindSettingRecord matches; field 51 keeps the key as
  // written for output.
  SetText(table, r, 0, LowerCaseText(trimmedKey));
  SetText(table, r, 51, trimmedKey);
  SetText(table, r, 52, LowerCaseText(value));
  SetText(table, r, 53, value);
  SetText(table, r, 54, kind);
  SetText(table, r, 57, comment);
}

// A header record gives "[section]". A key record gives key=value, with a multi-line value between
// lone-quote lines and a value holding a space in quotes, which ParseSettingsLine strips again. A
// record with neither gives only its comment.
std::string SettingsLineOf(const DataRecT& record) {
  const std::string_view kind = StoredText(record, 54);
  std::string line;
  if (kind == kHeaderKind) {
    line = "[" + std::string(StoredText(record, 58)) + "]";
  } else if (const std::string_view key = StoredText(record, 51); !key.empty()) {
    std::string value(StoredText(record, 53));
    if (kind == kMultiLineKind) {
      value = "\r\n\"\r\n" + value + "\r\n\"";
    } else if (value.find(' ') != std::string::npos) {
      value = "\"" + value + "\"";
    }
    line = std::string(key) + "=" + value;
  }
  if (const std::string_view comment = StoredText(record, 57); !comment.empty()) {
    line = Join(line, " ", "// " + std::string(comment));
  }
  return line;
}

}  // namespace plevorin
