// Searches in LowerCaseText(text) without lowering the whole text: only the stretch of whole
// characters around the bytes asked about is lowered. For a search text that starts inside a
// character, where folding on the fly from a match's first byte cannot work. Positions are
// those of `text`, since folding keeps every character's length.
#pragma once

#include <cstddef>
#include <string_view>

namespace plevorin {

// LowerCaseText(text).find(loweredSub, from), for a non-empty loweredSub. The stretch lowered
// doubles until it holds a match, so a run of calls that each start after the last match
// lowers each byte a bounded number of times.
[[nodiscard]] std::size_t FindInLoweredText(std::string_view text, std::string_view loweredSub,
                                            std::size_t from);

// LowerCaseText(text).compare(offset, loweredSub.size(), loweredSub) == 0, for an offset at
// which loweredSub fits in the text.
[[nodiscard]] bool LoweredTextMatchesAt(std::string_view text, std::string_view loweredSub,
                                        std::size_t offset);

}  // namespace plevorin
