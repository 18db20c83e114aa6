/*
 * Keeps the record table's field catalogue: eight text parts per field id, read with defaults
 * filled in and written with rules for captions and aliases. Aliases, lowercased and
 * comma-separated, are what FindFieldByName matches a name against. AddAliases takes a stored
 * alias from any other owner before adding it. ResetTable restores the table's settings, empties
 * it and reloads the built-in catalogue.
 */
#include "lib/superar/catalogue.h"

#include "lib/superar/table_core.h"
#include "lib/support/number_text.h"
#include "lib/support/reshape.h"
#include "lib/text/case.h"
#include "lib/text/char_classes.h"
#include "lib/text/lists.h"
#include "lib/text/text_pieces.h"
#include "lib/text/tokens.h"

namespace plevorin {
namespace {

constexpr std::int32_t kCaption = 1;
constexpr std::int32_t kMenuCaption = 2;
constexpr std::int32_t kAliases = 3;
// Part 5 is never read as stored: GetFieldPart builds it from the caption and part 4.
constexpr std::int32_t kJoined = 5;
constexpr std::int32_t kExtra = 6;
constexpr std::int32_t kHidden = 8;
constexpr std::string_view kInvisible = "invisible";

// Parts count from 1, so part 1 is index 0; there is no range check, so callers test the id and
// part first.
std::string& StoredPart(ArrayOfFiles& table, std::int32_t fieldId, std::int32_t part) {
  return table.fields[static_cast<std::size_t>(fieldId)].parts[static_cast<std::size_t>(part - 1)];
}

void AddAliases(ArrayOfFiles& table, std::int32_t fieldId, std::string_view aliases) {
  std::string rest(aliases);
  while (!rest.empty()) {
    const std::string alias = CutFirstComma(rest);
    if (alias.empty()) continue;
    std::int32_t owner = 0;
    // Searches stored aliases only and may find fieldId itself, so an alias given twice is taken
    // out before it is added again and is then held by this field alone.
    while (FindFieldByName(table, alias, false, owner)) {
      std::string& list = StoredPart(table, owner, kAliases);
      list = RemoveListItem(alias, list, ",", false);
    }
    std::string& list = StoredPart(table, fieldId, kAliases);
    list = Join(LowerCaseText(alias), ",", list);
  }
}

}  // namespace

std::string GetFieldPart(const ArrayOfFiles& table, std::int32_t fieldId, std::int32_t part,
                         bool withDefaults) {
  if (!IsFieldId(fieldId) || part < 1 || part > 8) return {};
  if (part == kJoined) {
    return Join(GetFieldPart(table, fieldId, kCaption, true), "|",
                GetFieldPart(table, fieldId, 4, true));
  }
  std::string result =
      table.fields[static_cast<std::size_t>(fieldId)].parts[static_cast<std::size_t>(part - 1)];
  if (withDefaults) {
    if (result.empty()) {
      if (part == kCaption) {
        // An empty caption reads as "Item" and the id padded to two digits, e.g. "Item07".
        result = "Item" + PadInt(fieldId, 2, "0");
      } else if (part == kMenuCaption || part == kAliases || part == kHidden) {
        result = GetFieldPart(table, fieldId, kCaption, true);
      }
    }
    if (part == kAliases) {
      const std::string caption = GetFieldPart(table, fieldId, kCaption, true);
      result = Join(result, ",", caption);
      // Besides the stored aliases, the caption and the caption with only its letters and digits
      // count as names: caption "File size" adds "file size" and "filesize".
      result = Join(result, ",", KeepSetChars(caption, Letters() | Digits()));
    }
  }
  return part == kAliases ? LowerCaseText(result) : result;
}

void SetFieldPart(ArrayOfFiles& table, std::int32_t fieldId, std::int32_t part,
                  std::string_view separator, bool append, std::string_view value) {
  if (!IsFieldId(fieldId) || part < 1 || part > 8) return;
  if (part == kCaption) {
    // A caption starting with "invisible" loses that prefix and marks part 8 with "i"; any other
    // caption clears the mark.
    const bool invisible = StartsWith(kInvisible, value);
    StoredPart(table, fieldId, kCaption) = invisible ? value.substr(kInvisible.size()) : value;
    StoredPart(table, fieldId, kHidden) = invisible ? "i" : "";
    return;
  }
  if (part == kAliases) {
    // Aliases are always added to the list; separator and append are not used here.
    AddAliases(table, fieldId, value);
    return;
  }
  std::string& stored = StoredPart(table, fieldId, part);
  stored = append ? Join(stored, separator, value) : std::string(value);
}

void SetFieldEntry(ArrayOfFiles& table, std::int32_t fieldId, std::string_view entry) {
  std::string rest(entry);
  // The entry reads "caption;menu caption;aliases;extra", and missing parts come out empty.
  const std::string caption = CutFirst(rest, ";");
  const std::string menuCaption = CutFirst(rest, ";");
  const std::string aliases = CutFirst(rest, ";");
  const std::string extra = CutFirst(rest, ";");
  SetFieldPart(table, fieldId, kCaption, "", false, caption);
  SetFieldPart(table, fieldId, kMenuCaption, "", false, menuCaption);
  SetFieldPart(table, fieldId, kAliases, "", false, aliases.empty() ? caption : aliases);
  SetFieldPart(table, fieldId, kExtra, "", false, extra);
}

void LoadDefaultCatalogue(ArrayOfFiles& table) {
  for (std::int32_t id = 0; id < kFieldCount; ++id) {
    FieldDescT& desc = table.fields[static_cast<std::size_t>(id)];
    desc.parts = {};
    desc.grouped = true;
    desc.kind = FieldKindOf(id);
  }
  // The alias list below runs after the entries. Field 96 already owns "included" from its
  // caption, which AddAliases takes out and puts back, so it is not listed twice.
  SetFieldEntry(table, 0, "Data;Data;Ö,alphabetical,data");
  SetFieldEntry(table, 69, "Number;Number;number");
  SetFieldEntry(table, 88, "#orig;numberoriginal;original number");
  SetFieldEntry(table, 96, "Included");
  const std::pair<std::int32_t, std::string_view> aliases[] = {
      {82, "filesize"},     {100, "alphabetgroup"}, {52, "filepath"}, {54, "filenamename"},
      {55, "filenameext"}, {96, "included"},        {69, "#"}};
  for (const auto& [id, alias] : aliases) SetFieldPart(table, id, kAliases, "", false, alias);
}

bool FindFieldByName(const ArrayOfFiles& table, std::string_view name, bool withDefaults,
                     std::int32_t& fieldId) {
  const std::string lowered = LowerCaseText(name);
  // Because the search runs from the highest id down, the higher id wins when defaults let two
  // fields share a name. fieldId is left untouched when nothing matches.
  for (std::int32_t id = kFieldCount - 1; id >= 0; --id) {
    if (!FindListItem(lowered, GetFieldPart(table, id, kAliases, withDefaults), ",", true)
             .empty()) {
      fieldId = id;
      return true;
    }
  }
  return false;
}

void ResetTable(ArrayOfFiles& table, std::int32_t preallocate) {
  // These settings get the same values the ArrayOfFiles members start with; the gauge is not
  // touched.
  table.sortOrder = "alphabetical";
  table.keySeparator = "^";
  table.busyControl = nullptr;
  table.naturalCompare = false;
  table.groupField = 0;
  table.rootA = "c:\\";
  table.rootB = "c:\\";
  table.rootOptions = 0;
  table.compareFieldA = 53;
  table.compareFieldB = 61;
  ClearTable(table);
  LoadDefaultCatalogue(table);
  if (preallocate > 0) EnsureCapacity(table, preallocate, true);
}

}  // namespace plevorin
