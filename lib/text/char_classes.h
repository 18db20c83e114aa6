// The character classes and byte case tables that every search, token cut and case conversion
// reads. They are built once, by InitCharClasses or on first use, and never change afterwards.
//
// Texts are UTF-8. Single bytes use the ASCII case mapping ("A".."Z" and "a".."z"); the bytes
// 0x80..0xFF count as letters of neither case, so a multi-byte character is always part of a
// word. Case mapping beyond ASCII works on whole UTF-8 sequences (see utf8.h).
#pragma once

#include <array>
#include <string>

#include "lib/text/char_set.h"

namespace plevorin {

using CaseTable = std::array<unsigned char, 256>;

// Builds the classes and the UTF-8 case maps. Safe to call any number of times from any
// thread; every accessor below calls it too, so no caller depends on static-initialisation order.
void InitCharClasses();

[[nodiscard]] const CharSet& UpperLetters();
[[nodiscard]] const CharSet& LowerLetters();
[[nodiscard]] const CharSet& Letters();
[[nodiscard]] const CharSet& Digits();
[[nodiscard]] const CharSet& NonLetters();
[[nodiscard]] const CharSet& Separators();
// Separators less the apostrophes "'" and "`" (the byte 146 of the legacy code page is a UTF-8
// continuation byte here, so it is a letter anyway).
[[nodiscard]] const CharSet& WordSeparators();
[[nodiscard]] const CharSet& FileNameChars();
[[nodiscard]] const CharSet& Vowels();
[[nodiscard]] const CharSet& Consonants();

[[nodiscard]] const CaseTable& UpperTable();
[[nodiscard]] const CaseTable& LowerTable();

// The members of UpperLetters, Letters and LowerLetters in ascending byte order.
[[nodiscard]] const std::string& UpperLettersText();
[[nodiscard]] const std::string& LettersText();
[[nodiscard]] const std::string& LowerLettersText();
// "/\\:*?\"<>|" followed by the control characters 0..31 in ascending order.
[[nodiscard]] const std::string& InvalidFileNameText();

}  // namespace plevorin
