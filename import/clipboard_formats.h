// Clipboard format numbers and names: the sixteen predefined formats, and the registry that
// gives every other format name a number of its own (from 0xC000 on) for the whole process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

inline constexpr std::uint32_t CF_TEXT = 1;
inline constexpr std::uint32_t CF_UNICODETEXT = 13;

// The number of a registered name, registering it on first use; names compare exactly. 0 for
// an empty name. Safe to call from any thread.
[[nodiscard]] std::uint32_t RegisterClipboardFormat(std::string_view name);
// The registered name of a number, at most 199 bytes; "" when the number is not registered.
[[nodiscard]] std::string GetClipboardFormatName(std::uint32_t format);

// "CF_TEXT" ... "CF_LOCALE" for 1..16; any other number gives its registered name ("" when
// unknown), preceded by "[" + number + "] " when withNumber is true.
[[nodiscard]] std::string ClipboardFormatName(std::uint32_t format, bool withNumber);

}  // namespace plevorin
