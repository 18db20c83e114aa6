// The tagged-span search: a span that runs from a start tag to an end tag under one of four
// pairing rules, on which the cast-list import is built.
#pragma once

#include <cstdint>
#include <string_view>

namespace plevorin {

// Mode bits of FindBetween.
namespace between {
inline constexpr int kNested = 0;     // no pairing bit: tags counted until they balance
inline constexpr int kInner = 1;      // report the text between the tags
inline constexpr int kInnermost = 2;  // the first end tag paired with the nearest start before it
inline constexpr int kWidest = 4;     // first start tag to the last end tag after it
inline constexpr int kSimple = 8;     // first start tag to the first end tag after it
inline constexpr int kExactCase = 16;
}  // namespace between

// Finds a span of `text` from `startTag` through `endTag` (kSameAsStart: the start tag again).
// Without a pairing bit the pairing is nested: start and end tags are counted until they
// balance, and a missing outer end tag closes the span at the last end tag seen. kInnermost with
// kWidest, or with tags that are equal ignoring case, pairs simply.
// On success `position` is the 1-based position of the start tag and `length` runs through the
// end tag (with kInner: the text between them). On failure both are 0.
bool FindBetween(std::string_view startTag, std::string_view endTag, std::string_view text,
                 int mode, std::int32_t& position, std::int32_t& length);

}  // namespace plevorin
