/*
 * Keeps template rows in a vector behind the one-based row interface of TemplateStore;
 * FindTemplateRow scans any store for a key, and SetValue writes through it.
 */
#include "wiki/templates/template_store.h"

#include "lib/text/case.h"

namespace plevorin {

TemplateList::TemplateList() : TemplateList(kDefaultTemplates) {}

TemplateList::TemplateList(std::span<const TemplateDefault> rows) {
  rows_.reserve(rows.size());
  for (const TemplateDefault& row : rows) AddRow(row.key, row.value);
}

std::int32_t TemplateList::RowCount() const {
  return static_cast<std::int32_t>(rows_.size());
}

std::string_view TemplateList::RowKey(std::int32_t row) const {
  // Out-of-range rows, including 0, give an empty view rather than failing.
  if (row < 1 || row > RowCount()) return {};
  return rows_[static_cast<std::size_t>(row - 1)].key;
}

std::string_view TemplateList::RowValue(std::int32_t row) const {
  if (row < 1 || row > RowCount()) return {};
  return rows_[static_cast<std::size_t>(row - 1)].value;
}

bool TemplateList::SetValue(std::string_view key, std::string_view value) {
  const std::int32_t row = FindTemplateRow(*this, key);
  // Only the first row with a matching key is ever written or read, so a duplicate key added later
  // stays unused.
  if (row == 0) return false;
  rows_[static_cast<std::size_t>(row - 1)].value = value;
  return true;
}

void TemplateList::AddRow(std::string_view key, std::string_view value) {
  rows_.push_back({std::string(key), std::string(value)});
}

std::int32_t FindTemplateRow(const TemplateStore& store, std::string_view key) {
  const std::int32_t rows = store.RowCount();
  // Linear scan from row 1; "table start" finds "Table start".
  for (std::int32_t row = 1; row <= rows; ++row) {
    if (EqualsIgnoringCase(store.RowKey(row), key)) return row;
  }
  return 0;
}

}  // namespace plevorin
