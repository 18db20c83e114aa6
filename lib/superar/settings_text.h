// Reading a settings text into a record table (sections in square brackets, key=value lines,
// "//" comments, values spread over lines between lone double quotes) and writing a record back
// as a settings line. Every section and every key is one record; reading a key again updates it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/superar/array_of_files.h"

namespace plevorin {

// Reads the text as one line, or, when it holds CR LF, each piece between them in order.
void ReadSettingsText(ArrayOfFiles& table, std::string_view text);

// Takes one line apart. `kind` is "[]" for a section header, "\"\"" for a key whose value follows
// on the next lines, "" otherwise; `blankComment` tells that the line had a comment marker with
// nothing after it. False when the line holds neither key, nor section, nor comment.
bool ParseSettingsLine(std::string_view line, std::string& key, std::string& value,
                       std::string& kind, std::string& section, std::string& comment,
                       bool& blankComment);
// Position of the comment marker ("//" at the start, else the first " //"), 0 when none;
// `comment` receives the text after it without one leading space.
std::int32_t SplitComment(std::string_view line, std::string& comment);

// The number of the named section, or for a new name the highest number plus 1 and `isNew`.
[[nodiscard]] std::int32_t SectionNumberOf(const ArrayOfFiles& table, std::string_view name,
                                           bool& isNew);
// The first record of the key (in the section, when one is given); with an empty key, the
// section's header record. 0 when none.
[[nodiscard]] std::int32_t FindSettingRecord(const ArrayOfFiles& table, std::string_view key,
                                             std::string_view section);
void StoreSetting(ArrayOfFiles& table, std::int32_t recordNo, std::string_view key,
                  std::string_view comment, std::string_view kind, std::string_view value);

// The record as one settings line (the computed field 98).
[[nodiscard]] std::string SettingsLineOf(const DataRecT& record);

}  // namespace plevorin
