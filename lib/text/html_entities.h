// Character references of HTML ("&amp;", "&eacute;", "&#233;", "&#xE9;"): what a reader of a
// page sees in their place.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace plevorin {

struct CharacterReference {
  char32_t codePoint = 0;
  std::size_t length = 0;  // bytes from the "&" through the ";"
};

// The reference that starts at text[at], or nullopt when none does. A reference ends with ";".
// Named references (exact case) are the Latin-1 names ("nbsp" ... "yuml"), the markup
// characters and the common typographic ones ("ndash", "hellip", "rsquo" ...); decimal and
// hexadecimal ones may name any character: 128..159 as windows-1252 reads those bytes, and a
// number that names none (0, a surrogate, above U+10FFFF) the replacement character U+FFFD.
[[nodiscard]] std::optional<CharacterReference> CharacterReferenceAt(std::string_view text,
                                                                     std::size_t at);

}  // namespace plevorin
