// Normalisation of texts taken from markup: blanks, spaces and quote entities.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// Flags of TrimSpaces, applied in the order right, left, collapse.
namespace trim {
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kCollapse = 4;  // every run of spaces becomes one space
}  // namespace trim

[[nodiscard]] std::string TrimSpaces(std::string_view text, int flags);
// The text without the blanks (bytes 0..32) at both ends.
[[nodiscard]] std::string TrimBlanks(std::string_view text);
// As TrimBlanks, as a view into `text`.
[[nodiscard]] std::string_view TrimBlanksView(std::string_view text);

// The no-break space as a character (U+00A0 in UTF-8): how browsers write "&nbsp;" in the
// markup they put on the clipboard.
inline constexpr std::string_view kNoBreakSpaceUtf8 = "\xC2\xA0";
// As TrimBlanksView, dropping no-break space characters at both ends too.
[[nodiscard]] std::string_view TrimBlanksAndNoBreakSpacesView(std::string_view text);
// "&#034;", "&#34;", "&quot;" become a double quote, "&#039;", "&#39;", "&apos;" an apostrophe
// (exact case); no other entity is decoded.
[[nodiscard]] std::string DecodeQuoteEntities(std::string_view text);
// Whether DecodeQuoteEntities would change the text; a scan without a copy.
[[nodiscard]] bool HasQuoteEntity(std::string_view text);
// A leading "&nbsp;" and a trailing one (when no other "&nbsp;" precedes it) become spaces, then
// the blanks at both ends are trimmed.
[[nodiscard]] std::string NbspTrim(std::string_view text);

}  // namespace plevorin
