// Token cutting: each operation returns the text before a separator and leaves in the text
// variable what follows that separator. When no separator is found the whole text is the token
// and the variable becomes empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/text/char_set.h"

namespace plevorin {

struct StringAndCountT {
  std::string text;
  std::int32_t count = 0;
  bool operator==(const StringAndCountT&) const = default;
};

// Cuts at the first occurrence of `separator` (ignoring case unless `caseSensitive`). An empty
// separator never occurs.
std::string CutFirst(std::string& text, std::string_view separator, bool caseSensitive = false);
// CutFirst at "," with exact case.
std::string CutFirstComma(std::string& text);
// What CutFirst would return; the text is not changed.
[[nodiscard]] std::string FirstToken(std::string_view text, std::string_view separator,
                                     bool caseSensitive = false);
// CutFirst ignoring case, the token read by IntOfText (-1 for an empty or invalid token).
std::int32_t CutFirstInt(std::string& text, std::string_view separator);
// Cuts "," tokens until one is not empty or the text is used up; that token read by
// IntOfTextLenient.
std::int32_t CutFirstNonEmptyNumber(std::string& text);

// Cuts at the first byte of `set`; `delimiter` receives that byte, or '\0' when none occurs.
std::string CutAtCharSet(std::string& text, const CharSet& set, char& delimiter);

// Cuts at the item of `separatorList` (items joined by `listSeparator`) that occurs first in the
// text, ignoring case; on equal positions the item listed first wins. The item is removed too.
std::string CutAtFirstOfList(std::string& text, std::string_view separatorList,
                             std::string_view listSeparator);
// The item of the list (as spelled there) that occurs first in the text, with its position;
// an empty item and 0 when none occurs. Empty items are skipped.
[[nodiscard]] StringAndCountT EarliestOfList(std::string_view text, std::string_view separatorList,
                                             std::string_view listSeparator,
                                             bool caseSensitive = false);

// Cuts at the first byte `separator` that lies outside quoted stretches (exact case); quotes are
// kept in the token. `quoteClose` empty or kSameAsStart means the same as `quoteOpen`.
std::string CutFirstOutsideQuotes(std::string& text, char separator, std::string_view quoteOpen,
                                  std::string_view quoteClose);

}  // namespace plevorin
