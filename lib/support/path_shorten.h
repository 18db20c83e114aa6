// Shortening long path texts for captions and labels: the root and the end stay, the middle
// gives way to a mark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

// The text when it has at most `maxLen` bytes. A longer one keeps its root (PathRootEnd of its
// first maxLen - 2 bytes) and as much of its end as fits; the bytes between them are replaced
// by `mark`, so a text that is no path loses its beginning. The result has at most `maxLen`
// bytes ("" for a maxLen below 1) and never splits a UTF-8 character, so it may be a few bytes
// shorter.
[[nodiscard]] std::string ShortenPath(std::string_view text, std::int32_t maxLen,
                                      std::string_view mark);

}  // namespace plevorin
