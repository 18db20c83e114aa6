// Searches for bytes that belong to a set. Positions are 1-based; 0 means none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/text/char_set.h"

namespace plevorin {

// True when every byte belongs to the set; false for an empty text.
[[nodiscard]] bool AllCharsIn(const CharSet& set, std::string_view text);
// Whether the first (last) byte belongs to the set; false for an empty text.
[[nodiscard]] bool FirstCharIn(const CharSet& set, std::string_view text);
[[nodiscard]] bool LastCharIn(const CharSet& set, std::string_view text);

// Position of the first (last) byte of the set; `found` receives it as a one-byte text
// ("" when none).
std::int32_t PosOfSet(const CharSet& set, std::string_view text, std::string& found);
std::int32_t LastPosOfSet(const CharSet& set, std::string_view text, std::string& found);
// Position of the first byte of the set and, in `runLength`, how many set bytes follow one
// another from there (0 when none).
std::int32_t PosOfSetRun(const CharSet& set, std::string_view text, std::int32_t& runLength);

}  // namespace plevorin
