/*
 * Changes letter case in UTF-8 text without a locale: ASCII bytes go through UpperTable and
 * LowerTable, longer sequences are decoded and mapped with UpperCodePoint and LowerCodePoint, and
 * bytes that start no valid sequence are stepped over unchanged. ConvertText drives the whole-text
 * conversions, with PickUpper choosing per character from the CaseOp; ChangeCase selects among
 * them by mode number.
 */
#include "lib/text/case.h"

#include <cstdlib>

#include "lib/text/char_classes.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

// Random decides per character, so two calls on the same text can give different results.
enum class CaseOp { Lower, Upper, Swap, Random };

// A character counts as already upper when upper-casing leaves it as it is, which also holds for
// caseless characters, so Swap picks the lower mapping for them; Random draws once per character,
// caseless or not.
bool PickUpper(CaseOp op, bool isUpperAlready) {
  switch (op) {
    case CaseOp::Lower:
      return false;
    case CaseOp::Upper:
      return true;
    case CaseOp::Swap:
      return !isUpperAlready;
    case CaseOp::Random:
      return std::rand() % 2 == 0;
  }
  return false;
}

// Converts the one character at out[index] in place and returns its length in bytes.
std::size_t ConvertCharAt(std::string& out, std::size_t index, CaseOp op) {
  const auto byte = static_cast<unsigned char>(out[index]);
  if (byte < 0x80) {
    const bool upperAlready = UpperTable()[byte] == byte;
    const CaseTable& table = PickUpper(op, upperAlready) ? UpperTable() : LowerTable();
    out[index] = static_cast<char>(table[byte]);
    return 1;
  }
  const Utf8Char ch = DecodeUtf8(out, index);
  // An invalid sequence stays as it is and only its first byte is consumed, so the next byte is
  // tried as a start.
  if (!ch.valid) return 1;
  const bool upperAlready = UpperCodePoint(ch.codePoint) == ch.codePoint;
  const char32_t mapped = PickUpper(op, upperAlready) ? UpperCodePoint(ch.codePoint)
                                                      : LowerCodePoint(ch.codePoint);
  if (mapped != ch.codePoint) EncodeUtf8(mapped, &out[index]);
  return static_cast<std::size_t>(ch.length);
}

std::string ConvertText(std::string_view text, CaseOp op) {
  std::string out(text);
  // ASCII bytes, the usual case, go through the tables fetched once; ConvertCharAt does the
  // same for each of them.
  const CaseTable& upper = UpperTable();
  const CaseTable& lower = LowerTable();
  for (std::size_t i = 0; i < out.size();) {
    const auto byte = static_cast<unsigned char>(out[i]);
    if (byte >= 0x80) {
      i += ConvertCharAt(out, i, op);
      continue;
    }
    out[i] = static_cast<char>(PickUpper(op, upper[byte] == byte) ? upper[byte] : lower[byte]);
    ++i;
  }
  return out;
}

std::string UpperFirst(std::string_view text) {
  std::string out(text);
  if (!out.empty()) ConvertCharAt(out, 0, CaseOp::Upper);
  return out;
}

// The longest prefix of at most `limit` bytes that ends on a character boundary.
std::size_t PrefixLength(std::string_view text, std::size_t limit) {
  // For "abé" with limit 3, 'a' and 'b' bring the end to 2 and 'é' would reach 4, so the result is
  // 2.
  std::size_t end = 0;
  while (end < text.size()) {
    const auto next = end + static_cast<std::size_t>(DecodeUtf8(text, end).length);
    if (next > limit) break;
    end = next;
  }
  return end;
}

std::string UpperFirstLowerRest(std::string_view text) {
  constexpr std::size_t kKeptBytes = 256;
  // Only the first 256 bytes, cut back to a character boundary, are kept; anything after them is
  // left out of the result.
  const std::size_t kept = PrefixLength(text, kKeptBytes);
  const std::size_t firstLength = static_cast<std::size_t>(DecodeUtf8(text, 0).length);
  if (kept < firstLength) return UpperFirst(text.substr(0, firstLength));
  return UpperFirst(text.substr(0, firstLength)) +
         ConvertText(text.substr(firstLength, kept - firstLength), CaseOp::Lower);
}

std::string UpperWordStarts(std::string_view text) {
  std::string out(text);
  const CharSet& wordSeparators = WordSeparators();
  for (std::size_t i = 0; i < out.size();) {
    // A character is raised when the byte before it is a word separator; the first character has
    // no byte before it and is raised by UpperFirst at the end.
    if (i > 0 && wordSeparators.Contains(out[i - 1])) {
      i += ConvertCharAt(out, i, CaseOp::Upper);
    } else {
      i += static_cast<std::size_t>(DecodeUtf8(out, i).length);
    }
  }
  return UpperFirst(out);
}

}  // namespace

std::string LowerCaseText(std::string_view text) { return ConvertText(text, CaseOp::Lower); }
std::string UpperCaseText(std::string_view text) { return ConvertText(text, CaseOp::Upper); }
std::string SwapCaseText(std::string_view text) { return ConvertText(text, CaseOp::Swap); }
std::string RandomCaseText(std::string_view text) { return ConvertText(text, CaseOp::Random); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Folding keeps the length of a text, so texts of different lengths never fold alike.
  if (a.size() != b.size()) return false;
  const CaseTable& lower = LowerTable();
  // Plain ASCII is compared byte by byte through the lower table, so "ABC" and "abc" match without
  // building a copy.
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x >= 0x80 || y >= 0x80) {
      // Every byte before was a character of its own, so from here on both texts fold as they
      // do whole.
      return LowerCaseText(a.substr(i)) == LowerCaseText(b.substr(i));
    }
    if (lower[x] != lower[y]) return false;
  }
  return true;
}

std::string ChangeCase(std::string_view text, int mode) {
  if (text.empty()) return std::string(text);
  switch (mode) {
    case change_case::kUnchanged:
      return std::string(text);
    case change_case::kLower:
      return LowerCaseText(text);
    case change_case::kUpper:
      return UpperCaseText(text);
    case change_case::kSwap:
      return SwapCaseText(text);
    case change_case::kRandom:
      return RandomCaseText(text);
    case change_case::kUpperFirst:
      return UpperFirst(text);
    case change_case::kUpperFirstLowerRest:
      return UpperFirstLowerRest(text);
    case change_case::kUpperWordStarts:
      return UpperWordStarts(text);
    // Any other mode lowers the whole text first and then raises word starts, so "hELLO" becomes
    // "Hello".
    default:
      return UpperWordStarts(LowerCaseText(text));
  }
}

char UpperChar(char c) { return static_cast<char>(UpperTable()[static_cast<unsigned char>(c)]); }
char LowerChar(char c) { return static_cast<char>(LowerTable()[static_cast<unsigned char>(c)]); }

// Tests single bytes against Letters, so a multi-byte character counts as soon as one of its bytes
// is in the set.
bool HasLetter(std::string_view text) {
  const CharSet& letters = Letters();
  for (char c : text) {
    if (letters.Contains(c)) return true;
  }
  return false;
}

std::string FoldCase(std::string_view text, bool caseSensitive) {
  // Only case-insensitive callers get a lowered copy; the results can then be compared with ==
  // either way.
  return caseSensitive ? std::string(text) : LowerCaseText(text);
}

}  // namespace plevorin
