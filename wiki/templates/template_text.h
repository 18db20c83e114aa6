// Reading one template: its row looked up by key, and its stored form turned into output text.
#pragma once

#include <string>
#include <string_view>

#include "wiki/templates/template_store.h"

namespace plevorin {

// The output text of the template `key` (see FindTemplateRow); "" when the store holds no such
// key.
[[nodiscard]] std::string TemplateText(const TemplateStore& store, std::string_view key);

// The output text of a stored value: every "$" outside a pair of double quotes becomes "\r\n"
// (a double quote without a partner protects nothing), then the first and the last remaining
// double quote are removed; inner double quotes stay.
[[nodiscard]] std::string StoredValueText(std::string_view value);

}  // namespace plevorin
