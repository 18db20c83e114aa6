// Texts from the command line or a file, shown inside one-line error messages: cut when long
// and with control bytes escaped, so that a message stays one readable line whatever the input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plevorin {

// Room for a key, an option or a value in a message, and for a path (a name the system took).
inline constexpr std::size_t kShownValueBytes = 64;
inline constexpr std::size_t kShownPathBytes = 4096;

// The text with every byte below 0x20 and 0x7F written as "\xNN" and a backslash as "\\";
// when it is longer than `maxBytes`, its first bytes up to that size (not cutting a UTF-8
// sequence) followed by "..." and the full length: 'aaaa... (1048576 bytes)'.
[[nodiscard]] std::string ShownText(std::string_view text, std::size_t maxBytes);

}  // namespace plevorin
