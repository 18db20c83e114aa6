// The "Options" list presented to the renderer and the import as their template store: every
// read goes to the list editor, so a value edited between two renders shows in the second.
#pragma once

#include "wiki/templates/template_store.h"

namespace plevorin {

class TValueListEditor;

class ValueListTemplates final : public TemplateStore {
 public:
  // Without an editor the store has no rows (every template reads as "").
  void SetEditor(const TValueListEditor* editor) { editor_ = editor; }

  [[nodiscard]] std::int32_t RowCount() const override;
  [[nodiscard]] std::string_view RowKey(std::int32_t row) const override;
  [[nodiscard]] std::string_view RowValue(std::int32_t row) const override;

 private:
  const TValueListEditor* editor_ = nullptr;
};

// Replaces the editor's rows by `rows`, in their order.
void FillTemplateRows(TValueListEditor& editor, std::span<const TemplateDefault> rows);

}  // namespace plevorin
