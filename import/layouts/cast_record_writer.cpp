/*
 * Turns one found person into a cast record. It drops entries without a section, a name or a
 * person address, rewrites roles in the cast section, and keeps the running section number across
 * calls.
 */
#include "import/layouts/cast_record_writer.h"

#include <optional>

#include "cast/cast_fields.h"
#include "import/person_address.h"
#include "lib/superar/table_core.h"
#include "lib/text/case.h"
#include "lib/text/normalise.h"

namespace plevorin {

CastRecordWriter::CastRecordWriter(ArrayOfFiles& table, const TemplateStore& templates)
    : table_(table), castRole_(templates, EmptyRolePart::Drop) {}

void CastRecordWriter::Add(std::string_view section, std::string name, std::string_view target,
                           std::string role) {
  if (section.empty() || name.empty()) return;
  std::optional<std::string> address = CanonicalPersonAddress(target);
  // Rejected entries return before the section check, so they never change the numbering.
  if (!address) return;
  if (IsCastSection(section)) {
    castRole_.Rewrite(name, role);
    // Trimming comes after the rewrite because taking the alias out leaves blanks behind.
    role = ChangeCase(TrimBlanksView(role), change_case::kUpperFirst);
    name = std::string(TrimBlanksView(name));
  }
  // Sections Cast, Cast, Crew, Cast get numbers 1, 1, 2, 3: a return to an earlier section counts
  // as a new one.
  if (section != previousSection_) {
    ++sectionNumber_;
    previousSection_ = section;
  }
  AppendRecord(table_);
  SetCell(table_, 0, kCastSectionField, std::string(section));
  SetCell(table_, 0, kCastSectionNumberField, std::to_string(sectionNumber_));
  SetCell(table_, 0, kCastNameField, std::move(name));
  SetCell(table_, 0, kCastUrlField, std::move(*address));
  SetCell(table_, 0, kCastRoleField, std::move(role));
  ++written_;
}

}  // namespace plevorin
