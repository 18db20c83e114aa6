/*
 * Looks up a template row and converts its stored form into output text.
 */
#include "wiki/templates/template_text.h"

#include "lib/text/replace.h"

namespace plevorin {

std::string TemplateText(const TemplateStore& store, std::string_view key) {
  const std::int32_t row = FindTemplateRow(store, key);
  if (row == 0) return {};
  return StoredValueText(store.RowValue(row));
}

std::string StoredValueText(std::string_view value) {
  ReplaceT replace;
  ReplaceInit(replace);
  replace.skipQuoted = true;
  // '"|}"$$' becomes '"|}"\r\n\r\n' here, and '|}\r\n\r\n' once the outer quotes go.
  std::string text = ReplaceRun(replace, "$", "\r\n", value);
  text = ReplaceFirst("\"", "", text);
  return ReplaceLast("\"", "", text);
}

}  // namespace plevorin
