// Case conversions. Single bytes follow UpperTable and LowerTable; a well-formed multi-byte UTF-8
// character is converted as a whole where its other form has the same length, so a conversion
// never changes the length of a text or any byte position. Invalid UTF-8 passes unchanged.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// Whether a search or comparison tells upper from lower case.
enum class Case { Ignore, Exact };

// The option for a `caseSensitive` flag, where a signature keeps the flag.
[[nodiscard]] constexpr Case CaseOf(bool caseSensitive) {
  return caseSensitive ? Case::Exact : Case::Ignore;
}

[[nodiscard]] std::string LowerCaseText(std::string_view text);
[[nodiscard]] std::string UpperCaseText(std::string_view text);
// Upper-case characters and non-letters go through the lower-case mapping, lower-case
// characters through the upper-case one.
[[nodiscard]] std::string SwapCaseText(std::string_view text);
// Each character upper- or lower-cased at random with equal odds (C library rand()).
[[nodiscard]] std::string RandomCaseText(std::string_view text);

// Whether the texts are equal once LowerCaseText has folded both, decided without copies while
// they hold ASCII only.
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Modes: 0 unchanged, 1 lower, 2 upper, 3 swap, 4 random, 20 first character upper-cased,
// 21 first character upper-cased and the rest of the first 256 bytes lowered (bytes after
// those are dropped, never splitting a character), 202 every character after a word separator
// upper-cased and then mode 20, 212 (and any other mode) lower-cased and then mode 202.
[[nodiscard]] std::string ChangeCase(std::string_view text, int mode);

[[nodiscard]] char UpperChar(char c);
[[nodiscard]] char LowerChar(char c);

// True when the text holds a character of Letters (any byte from 0x80 on counts).
[[nodiscard]] bool HasLetter(std::string_view text);

// The text lower-cased unless `caseSensitive`; the form in which texts are compared when case
// is ignored.
[[nodiscard]] std::string FoldCase(std::string_view text, bool caseSensitive);

}  // namespace plevorin
