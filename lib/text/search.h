// Position searches. Positions are 1-based byte positions; 0 means not found. Ignoring case
// compares both texts as LowerCaseText would fold them, without copying the text searched:
// the cost of a search is proportional to the part of the text it scans.
#pragma once

#include <cstdint>
#include <string_view>

namespace plevorin {

// First occurrence of `sub` in `text`; 0 when none, when `sub` is empty or longer than `text`.
[[nodiscard]] std::int32_t PosCase(std::string_view sub, std::string_view text,
                                   bool caseSensitive = false);

// First occurrence at or after position `from` (1-based), as a position in the whole text.
// A `from` below 1 counts as 1.
[[nodiscard]] std::int32_t PosFrom(std::string_view sub, std::string_view text, std::int32_t from,
                                   bool caseSensitive = false);

// Number of occurrences with exact case, overlapping ones counted ('aaa' holds 'aa' twice).
[[nodiscard]] std::int32_t CountOf(std::string_view sub, std::string_view text);
// As CountOf, without overlaps ('aaa' holds 'aa' once).
[[nodiscard]] std::int32_t CountOfSeparate(std::string_view sub, std::string_view text);

// The n-th occurrence: 1 the first, 0 the last, n > 1 the n-th, n < 0 the n-th from the end
// (asking for more from the end than there are gives the first).
[[nodiscard]] std::int32_t FindNth(std::string_view sub, std::string_view text, std::int32_t n,
                                   bool caseSensitive = false);

// Last occurrence; a one-byte `sub` is matched with exact case, a longer one ignoring case.
[[nodiscard]] std::int32_t LastPos(std::string_view sub, std::string_view text);

// First occurrence with exact case that lies outside quoted stretches. `quoteClose` empty or
// "-q7-" means the same as `quoteOpen`.
[[nodiscard]] std::int32_t PosOutsideQuotes(std::string_view sub, std::string_view text,
                                            std::string_view quoteOpen,
                                            std::string_view quoteClose);

}  // namespace plevorin
