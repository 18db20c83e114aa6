// Filling the placeholders of a template ("link", "desc", "name" ...) with values, in one pass
// over the template, so that a value can never bring a placeholder of its own into play.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace plevorin {

struct Placeholder {
  std::string_view name;  // matched with exact case
  std::string_view value;
};

// `text` appended to `out` with every placeholder replaced by its value. The text is read once
// from left to right: at each step the earliest match is replaced (at one offset the placeholder
// listed first), and what the values bring is never searched, nor what a value and the text
// form together. Linear in the output. The templates need no more than four placeholders; any
// after the fourth are left as they stand.
void AppendFilled(std::string& out, std::string_view text,
                  std::span<const Placeholder> placeholders);

}  // namespace plevorin
