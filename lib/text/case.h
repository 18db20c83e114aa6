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

// Modes of ChangeCase.
namespace change_case {
inline constexpr int kUnchanged = 0;
inline constexpr int kLower = 1;
inline constexpr int kUpper = 2;
inline constexpr int kSwap = 3;
inline constexpr int kRandom = 4;
inline constexpr int kUpperFirst = 20;  // the first character upper-cased
// The first character upper-cased and the rest of the first 256 bytes lowered; the bytes after
// those are dropped, never splitting a character.
inline constexpr int kUpperFirstLowerRest = 21;
// Every character after a word separator upper-cased, and then kUpperFirst.
inline constexpr int kUpperWordStarts = 202;
// Lower-cased, and then kUpperWordStarts; any mode not named here does the same.
inline constexpr int kLowerThenUpperWordStarts = 212;
}  // namespace change_case

// The text converted as `mode` (a change_case constant) says.
[[nodiscard]] std::string ChangeCase(std::string_view text, int mode);

[[nodiscard]] char UpperChar(char c);
[[nodiscard]] char LowerChar(char c);

// True when the text holds a character of Letters (any byte from 0x80 on counts).
[[nodiscard]] bool HasLetter(std::string_view text);

// The text lower-cased unless `caseSensitive`; the form in which texts are compared when case
// is ignored.
[[nodiscard]] std::string FoldCase(std::string_view text, bool caseSensitive);

}  // namespace plevorin
