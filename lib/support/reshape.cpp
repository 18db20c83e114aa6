/*
 * Rebuilds texts one UTF-8 character at a time, measuring each with DecodeUtf8 and copying whole
 * sequences; KeepSetChars and the single-byte branch of GroupLetter work on bytes instead. Letter
 * tests for code points combine the case mappings with the wide ctype of a UTF-8 locale built on
 * first use.
 */
#include "lib/support/reshape.h"

#include <cstddef>
#include <locale>
#include <stdexcept>

#include "lib/text/case.h"
#include "lib/text/char_classes.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

std::size_t CharLengthAt(std::string_view text, std::size_t index) {
  return static_cast<std::size_t>(DecodeUtf8(text, index).length);
}

// Start of the last character: the last byte alone unless a well-formed sequence ends the text.
std::size_t LastCharStart(std::string_view text) {
  const std::size_t size = text.size();
  for (std::size_t length = 2; length <= 4 && length <= size; ++length) {
    const std::size_t start = size - length;
    // A continuation byte cannot start a sequence, so a longer candidate is tried; the first
    // possible start decides. For "aé" the start at 1 decodes to length 2 and is returned; for
    // "ab" the start at 0 decodes to length 1, so the last byte alone goes.
    if ((static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) continue;
    const Utf8Char ch = DecodeUtf8(text, start);
    return ch.valid && static_cast<std::size_t>(ch.length) == length ? start : size - 1;
  }
  return size - 1;
}

const std::ctype<wchar_t>& UnicodeCtype() {
  // Built once; when the system has no "C.UTF-8" locale its constructor throws and the classic
  // locale is used.
  static const std::locale locale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

bool IsLetterCodePoint(char32_t codePoint) {
  // A code point with a case partner is a letter even where the locale is missing.
  return UpperCodePoint(codePoint) != codePoint || LowerCodePoint(codePoint) != codePoint ||
         UnicodeCtype().is(std::ctype_base::alpha, static_cast<wchar_t>(codePoint));
}

}  // namespace

std::string ReverseText(std::string_view text) {
  std::string reversed(text.size(), '\0');
  for (std::size_t index = 0; index < text.size();) {
    const std::size_t length = CharLengthAt(text, index);
    // A character of length L at index i goes to size - i - L: in "aé" the 'a' lands at 2 and the
    // bytes of 'é' at 0, giving "éa".
    text.copy(reversed.data() + (text.size() - index - length), length, index);
    index += length;
  }
  return reversed;
}

std::string SmallestChar(std::string_view text) {
  std::string_view smallest;
  for (std::size_t index = 0; index < text.size();) {
    const std::string_view ch = text.substr(index, CharLengthAt(text, index));
    // The strict comparison keeps the character found first when several are equal.
    if (smallest.empty() || ch < smallest) smallest = ch;
    index += ch.size();
  }
  return std::string(smallest);
}

std::string DropLastChar(std::string_view text) {
  if (text.empty()) return "";
  return std::string(text.substr(0, LastCharStart(text)));
}

std::string KeepSetChars(std::string_view text, const CharSet& set) {
  std::string kept;
  for (char c : text) {
    if (set.Contains(c)) kept += c;
  }
  return kept;
}

std::string KeepCharsOf(std::string_view text, const CharSet& set) {
  return KeepSetChars(text, set | Letters() | Digits());
}

std::string StripEnclosure(std::string_view text, std::string_view prefix,
                           std::string_view suffix) {
  if (suffix == "e") suffix = prefix;
  // The length check keeps prefix and suffix from overlapping: "'" with prefix "'" and suffix "e"
  // stays unchanged, while "''" gives "".
  if (text.size() < prefix.size() + suffix.size() ||
      !EqualsIgnoringCase(text.substr(0, prefix.size()), prefix) ||
      !EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix)) {
    return std::string(text);
  }
  return std::string(text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()));
}

std::string GroupLetter(std::string_view text, std::string_view digitMark) {
  if (text.empty()) return "-";
  const Utf8Char first = DecodeUtf8(text, 0);
  if (first.valid && first.length > 1) {
    if (!IsLetterCodePoint(first.codePoint)) return "!";
    char buffer[4];
    const int length = EncodeUtf8(UpperCodePoint(first.codePoint), buffer);
    return std::string(buffer, static_cast<std::size_t>(length));
  }
  // An ASCII byte, or a byte that starts no valid sequence, is upper-cased through the table; one
  // that is neither a separator nor a digit comes back as that single upper-cased byte.
  const auto upper = UpperTable()[static_cast<unsigned char>(text[0])];
  if (Separators().Contains(upper)) return "!";
  if (Digits().Contains(upper)) return std::string(digitMark);
  return std::string(1, static_cast<char>(upper));
}

}  // namespace plevorin
