// The cast-list parser: every row entry that names a credited person becomes one record of the
// record table, with the section it is listed under, the section's running number, the
// person's name, the address of the person's page and the role.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/superar/array_of_files.h"
#include "wiki/template_store.h"

namespace plevorin {

// Field ids of the records the parser writes, all holding texts.
inline constexpr std::int32_t kCastNameField = 0;
inline constexpr std::int32_t kCastUrlField = 51;
inline constexpr std::int32_t kCastRoleField = 52;
inline constexpr std::int32_t kCastSectionField = 56;
inline constexpr std::int32_t kCastSectionNumberField = 59;

// Appends one record per accepted entry of `rows` (as CutRows makes them) to `table`, writing
// fields 56, 59, 0, 51 and 52 in that order. Quote entities are decoded first. Cells are taken
// from "<td" to the first "</td>": a cell holding "/name" is the person cell (its link gives
// the address and the name; a later person cell replaces an earlier one), a cell holding
// "blackcatheader" sets the section title for this and the following entries, and after the
// person cell the first cell whose tag-free text, trimmed of "&nbsp;" and blanks, is at least 3
// bytes long and does not start with "..." is the role. In the section titled "cast" (any case)
// an alias "(as X)" (but not "(as the X)") replaces the name, and the role becomes internal
// links, one per "/"-separated part, each followed by its "(...)" remark. Entries before the
// first section title or without a name yield no record. Section numbers grow by one whenever a
// record's section differs (exact case) from the previous record's.
void ParseRows(const std::vector<std::string>& rows, ArrayOfFiles& table,
               const TemplateStore& templates);

// ParseRows one entry at a time, for callers that release each entry once it is parsed. The
// section state runs from entry to entry as in ParseRows; the table and the store must outlive
// the parser.
class CastParser {
 public:
  CastParser(ArrayOfFiles& table, const TemplateStore& templates);
  CastParser(const CastParser&) = delete;
  CastParser& operator=(const CastParser&) = delete;
  ~CastParser();

  void ParseEntry(std::string_view entry);

 private:
  struct ParseRun;
  std::unique_ptr<ParseRun> run_;
};

}  // namespace plevorin
