// Small operations on the ends and pieces of a text. Counts are bytes; counts beyond the text are
// clamped, negative counts count as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/text/char_set.h"

namespace plevorin {

[[nodiscard]] std::string DropLast(std::string_view text, std::int32_t n);
[[nodiscard]] std::string DropFirst(std::string_view text, std::int32_t n);
// The last n bytes.
[[nodiscard]] std::string RightPart(std::string_view text, std::int32_t n);

// False when the text is shorter than the affix; else whether it begins (ends) with it.
[[nodiscard]] bool StartsWith(std::string_view affix, std::string_view text,
                              bool caseSensitive = false);
[[nodiscard]] bool EndsWith(std::string_view affix, std::string_view text,
                            bool caseSensitive = false);
// The text without the suffix when it ends with it (once); else the text.
[[nodiscard]] std::string StripSuffix(std::string_view suffix, std::string_view text,
                                      bool caseSensitive = false);
// The text without its trailing bytes that belong to the set.
[[nodiscard]] std::string TrimTrailingSet(const CharSet& set, std::string_view text);

// first + separator + second; only the non-empty one when the other is empty.
[[nodiscard]] std::string Join(std::string_view first, std::string_view separator,
                               std::string_view second);
// The text repeated and cut to exactly `length` bytes; "" for an empty text.
[[nodiscard]] std::string RepeatText(std::string_view text, std::int32_t length);
[[nodiscard]] std::string Spaces(std::int32_t n);
// The bytes of the set in ascending order, joined by the separator.
[[nodiscard]] std::string SetToText(const CharSet& set, std::string_view separator);

}  // namespace plevorin
