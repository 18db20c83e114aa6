// The field catalogue: for each field id a caption, a menu caption, a list of aliases by which
// sort orders name the field, and a hidden mark; and ResetTable, which restores a table's
// settings and its built-in catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/superar/array_of_files.h"

namespace plevorin {

// Part 1..8 of a field's entry; "" for ids outside 0..105 or parts outside 1..8. With defaults an
// empty caption reads "Item" and the id in two or more digits, menu caption, aliases and hidden
// mark fall back to the caption, and the aliases also list the caption and its letters and
// digits. Part 5 is the caption and part 4 joined by "|". Aliases read lower-cased.
[[nodiscard]] std::string GetFieldPart(const ArrayOfFiles& table, std::int32_t fieldId,
                                       std::int32_t part, bool withDefaults);
// Part 1: a value starting with "invisible" (any case) sets the caption without it and the hidden
// mark "i". Part 3: each comma-separated alias moves to the front of this field's list, away from
// any field that had it. Other parts are set, or joined to the old value when `append`.
void SetFieldPart(ArrayOfFiles& table, std::int32_t fieldId, std::int32_t part,
                  std::string_view separator, bool append, std::string_view value);
// "caption;menu caption;aliases;extra": parts 1, 2, 3 (the caption when no aliases) and 6.
void SetFieldEntry(ArrayOfFiles& table, std::int32_t fieldId, std::string_view entry);
void LoadDefaultCatalogue(ArrayOfFiles& table);
// The highest field id whose alias list holds the name (compared lower-cased).
bool FindFieldByName(const ArrayOfFiles& table, std::string_view name, bool withDefaults,
                     std::int32_t& fieldId);

// Settings and sort order to their defaults, no records, the built-in catalogue; with
// `preallocate` > 0, room for exactly that many records.
void ResetTable(ArrayOfFiles& table, std::int32_t preallocate);

}  // namespace plevorin
