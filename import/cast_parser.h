// The cast-list parser: every row entry that names a credited person becomes one record of the
// record table, with the section it is listed under, the section's running number, the
// person's name, the address of the person's page and the role.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/superar/array_of_files.h"
#include "wiki/templates/template_store.h"

namespace plevorin {

// Appends one record per accepted entry of `rows` (as CutRows makes them) to `table`, writing
// the cast fields section, section number, name, address and role in that order. Quote
// entities are decoded first. Cells are taken from "<td" to the first "</td>": a cell holding
// "/name" is the person cell (its link gives the address and the name; a later person cell
// replaces an earlier one), a cell holding "blackcatheader" sets the section title for this and
// the following entries, and after the person cell the first cell whose tag-free text, trimmed
// of "&nbsp;" and blanks, is at least 3 bytes long and does not start with "..." is the role.
// In the cast section (IsCastSection) an alias "(as X)" (but not "(as the X)") replaces the
// name, and the role becomes internal links, one per "/"-separated part, each followed by its
// "(...)" remark. Entries before the first section title or without a name yield no record.
// Section numbers grow by one whenever a record's section differs (exact case) from the
// previous record's.
void ParseRows(const std::vector<std::string>& rows, ArrayOfFiles& table,
               const TemplateStore& templates);

// Whether `text` holds what ParseRows needs before it writes a record: a section title comes
// only from a cell holding "blackcatheader" (ignoring case), and no record before one. Entries
// none of which holds it give no record, so a page of a later layout need not be cut into rows
// and parsed to learn that.
[[nodiscard]] bool MayHoldSectionTitle(std::string_view text);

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
