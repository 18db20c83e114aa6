// Where the readers of the later page layouts put the persons they find: the rules all those
// layouts share live here once, so that each reader only finds sections, names, links and
// credits on its page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "import/cast_role.h"
#include "lib/superar/array_of_files.h"
#include "wiki/templates/template_store.h"

namespace plevorin {

class CastRecordWriter {
 public:
  // Appends to `table`; the table and the store must outlive the writer.
  CastRecordWriter(ArrayOfFiles& table, const TemplateStore& templates);

  // One credited person: the section title, name and credit as a reader sees them, and the
  // target of the person's link. Writes a record with the cast fields section, section number,
  // name, address and role in that order, unless the section or the name is empty or the target
  // names no person. The address is CanonicalPersonAddress(target). The section number grows by
  // one whenever the section differs (exact case) from the previous record's. In the cast section
  // (IsCastSection) the role is rewritten as in every layout (CastRoleRewriter; a part that holds
  // only a remark gets no empty link) and its first character upper-cased; elsewhere the credit
  // stands as it is.
  void Add(std::string_view section, std::string name, std::string_view target, std::string role);

  // The records written so far.
  [[nodiscard]] std::int32_t Count() const { return written_; }

 private:
  ArrayOfFiles& table_;
  CastRoleRewriter castRole_;
  std::string previousSection_;
  std::int32_t sectionNumber_ = 0;
  std::int32_t written_ = 0;
};

}  // namespace plevorin
