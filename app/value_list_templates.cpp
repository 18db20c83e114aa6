/*
 * Forwards each template read to the attached list editor, answering zero rows and empty keys and
 * values while none is attached.
 */
#include "app/value_list_templates.h"

#include "platform/value_list_editor.h"

namespace plevorin {

std::int32_t ValueListTemplates::RowCount() const {
  return editor_ == nullptr ? 0 : editor_->RowCount();
}

std::string_view ValueListTemplates::RowKey(std::int32_t row) const {
  return editor_ == nullptr ? std::string_view{} : editor_->Key(row);
}

std::string_view ValueListTemplates::RowValue(std::int32_t row) const {
  return editor_ == nullptr ? std::string_view{} : editor_->Value(row);
}

void FillTemplateRows(TValueListEditor& editor, std::span<const TemplateDefault> rows) {
  // Clearing first makes a refill replace the rows instead of adding to them.
  editor.ClearRows();
  for (const TemplateDefault& row : rows) editor.AppendRow(row.key, row.value);
}

}  // namespace plevorin
