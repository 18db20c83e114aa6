// Reshaping texts character by character: reversing, picking and dropping characters, stripping
// an enclosure and finding the letter a text is grouped under. A character is one UTF-8
// sequence; a byte that starts no well-formed sequence is a character of its own.
#pragma once

#include <string>
#include <string_view>

#include "lib/text/char_set.h"

namespace plevorin {

// The characters in reverse order; a multi-byte character keeps its bytes in order.
[[nodiscard]] std::string ReverseText(std::string_view text);

// The character whose bytes are smallest (byte by byte, so ASCII before everything else and
// multi-byte characters by code point); "" for an empty text.
[[nodiscard]] std::string SmallestChar(std::string_view text);

// The text without its last character.
[[nodiscard]] std::string DropLastChar(std::string_view text);

// The bytes of the text that belong to `set`, in order.
[[nodiscard]] std::string KeepSetChars(std::string_view text, const CharSet& set);

// KeepSetChars with `set` joined by Letters and Digits.
[[nodiscard]] std::string KeepCharsOf(std::string_view text, const CharSet& set);

// The text between `prefix` and `suffix` when it starts with the one and ends with the other
// (both ignoring case) and is at least as long as both together; otherwise the text unchanged.
// The suffix "e" stands for the same text as the prefix.
[[nodiscard]] std::string StripEnclosure(std::string_view text, std::string_view prefix,
                                         std::string_view suffix);

// The heading a text is grouped under: "-" for an empty text, otherwise its first character
// upper-cased when it is a letter, `digitMark` when it is a digit "0".."9", and "!" for anything
// else ('é...' gives "É", '9lives' the digit mark, '(x)' "!"). A byte that starts no UTF-8
// sequence is returned as it stands: the character classes count every byte from 0x80 on as a
// letter.
[[nodiscard]] std::string GroupLetter(std::string_view text, std::string_view digitMark);

}  // namespace plevorin
