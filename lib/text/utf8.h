// Decoding and encoding of single UTF-8 sequences and the case mapping of code points that the
// case operations apply one whole sequence at a time.
//
// Only mappings whose two forms have the same UTF-8 length are kept, so that changing case never
// moves a byte position. Invalid bytes are never changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plevorin {

// Whether the byte continues a multi-byte sequence (10xxxxxx).
[[nodiscard]] constexpr bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

struct Utf8Char {
  char32_t codePoint = 0;
  int length = 1;      // bytes taken by the sequence (1 for an invalid byte)
  bool valid = false;  // false: the byte at the index does not start a well-formed sequence
};

// Decodes the sequence that starts at text[index]. An invalid, overlong, surrogate or truncated
// sequence decodes as its first byte alone with `valid` false. `index` must be inside the text.
[[nodiscard]] Utf8Char DecodeUtf8(std::string_view text, std::size_t index);

// Writes the UTF-8 form of `codePoint` (at most 4 bytes) to `out` and returns its length.
int EncodeUtf8(char32_t codePoint, char* out);
// EncodeUtf8 appended to `out`.
void AppendUtf8(std::string& out, char32_t codePoint);

// Builds the code-point case maps from the C library's towlower/towupper under "C.UTF-8".
// Called once by InitCharClasses; safe to call again.
void InitUtf8CaseMaps();

// The lower-case (upper-case) form of a code point when it differs and has the same UTF-8
// length; otherwise the code point itself. ASCII follows the byte tables.
[[nodiscard]] char32_t LowerCodePoint(char32_t codePoint);
[[nodiscard]] char32_t UpperCodePoint(char32_t codePoint);

}  // namespace plevorin
