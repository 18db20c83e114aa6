/*
 * Builds lower- and upper-case maps of code points once and lazily, next to a strict UTF-8 decoder
 * and an encoder. BuildCaseMaps fills two 65536-entry tables for the basic plane and two sorted
 * pair lists for the next plane, asking the C library under the "C.UTF-8" locale for each code
 * point's other case. LowerCodePoint and UpperCodePoint index the tables or binary-search the
 * lists. The function-local static in CaseMaps builds the maps on first use, and InitUtf8CaseMaps
 * can force that earlier.
 */
#include "lib/text/utf8.h"

#include <algorithm>
#include <locale.h>
#include <utility>
#include <vector>
#include <wctype.h>

namespace plevorin {
namespace {

constexpr char32_t kPlaneSize = 0x10000;
// Case pairs exist in the first two planes only; the scan stops there.
constexpr char32_t kLastCasedCodePoint = 0x1FFFF;

using CodePointPairs = std::vector<std::pair<char32_t, char32_t>>;

struct Utf8CaseMaps {
  // char16_t is wide enough, because a kept mapping must have the same UTF-8 length, so a
  // basic-plane code point only maps to another code point below 0x10000.
  std::vector<char16_t> lowerBasic = std::vector<char16_t>(kPlaneSize);
  std::vector<char16_t> upperBasic = std::vector<char16_t>(kPlaneSize);
  CodePointPairs lowerSupplementary;
  CodePointPairs upperSupplementary;
};

int Utf8Length(char32_t cp) {
  if (cp < 0x80) return 1;
  if (cp < 0x800) return 2;
  if (cp < 0x10000) return 3;
  return 4;
}

// Rejects a result equal to the input, beyond 0x10FFFF, in the surrogate range, or with a
// different byte length; e.g. a two-byte code point whose other case needs three bytes is not
// mapped.
bool IsMappable(char32_t from, char32_t to) {
  return to != from && to <= 0x10FFFF && !(to >= 0xD800 && to <= 0xDFFF) &&
         Utf8Length(from) == Utf8Length(to);
}

Utf8CaseMaps BuildCaseMaps() {
  Utf8CaseMaps maps;
  for (char32_t cp = 0; cp < kPlaneSize; ++cp) {
    maps.lowerBasic[cp] = static_cast<char16_t>(cp);
    maps.upperBasic[cp] = static_cast<char16_t>(cp);
  }
  // ASCII letters are set by hand before the locale is asked, so they are mapped even when
  // newlocale fails; 32 is the distance from 'A' to 'a'.
  for (char32_t cp = 'A'; cp <= 'Z'; ++cp) {
    maps.lowerBasic[cp] = static_cast<char16_t>(cp + 32);
    maps.upperBasic[cp + 32] = static_cast<char16_t>(cp);
  }
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) return maps;  // ASCII only
  // Code points rise through the loop, so pairs are pushed in ascending order and the
  // supplementary lists stay sorted for LookUp's lower_bound.
  for (char32_t cp = 0x80; cp <= kLastCasedCodePoint; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const auto lower = static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), utf8));
    const auto upper = static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), utf8));
    if (IsMappable(cp, lower)) {
      if (cp < kPlaneSize) {
        maps.lowerBasic[cp] = static_cast<char16_t>(lower);
      } else {
        maps.lowerSupplementary.emplace_back(cp, lower);
      }
    }
    if (IsMappable(cp, upper)) {
      if (cp < kPlaneSize) {
        maps.upperBasic[cp] = static_cast<char16_t>(upper);
      } else {
        maps.upperSupplementary.emplace_back(cp, upper);
      }
    }
  }
  freelocale(utf8);
  return maps;
}

const Utf8CaseMaps& CaseMaps() {
  static const Utf8CaseMaps maps = BuildCaseMaps();
  return maps;
}

char32_t LookUp(const CodePointPairs& pairs, char32_t cp) {
  // Pairing cp with 0 makes lower_bound land on cp's own pair when there is one, since no pair
  // with that first member sorts lower; a miss returns cp unchanged.
  const auto it = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(cp, char32_t{0}));
  return it != pairs.end() && it->first == cp ? it->second : cp;
}

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, std::size_t index) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = at(index);
  if (b0 < 0x80) return {b0, 1, true};
  const Utf8Char invalid{b0, 1, false};
  // Bytes from index to the end; index must be below the text size, because at(index) is read
  // before this.
  const std::size_t left = text.size() - index;
  // Lead bytes C0 and C1 lie outside this range, so their overlong two-byte forms decode as
  // invalid.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (left < 2 || !IsContinuationByte(text[index + 1])) return invalid;
    return {static_cast<char32_t>(((b0 & 0x1F) << 6) | (at(index + 1) & 0x3F)), 2, true};
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (left < 3) return invalid;
    const unsigned char b1 = at(index + 1);
    // The narrowed second-byte range rejects overlong three-byte forms after E0 and the surrogate
    // range after ED.
    const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
    if (b1 < lo || b1 > hi || !IsContinuationByte(text[index + 2])) return invalid;
    return {static_cast<char32_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) |
                                  (at(index + 2) & 0x3F)),
            3, true};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (left < 4) return invalid;
    const unsigned char b1 = at(index + 1);
    // After F0 the second byte must be 90 or more to exclude overlong forms; after F4 it is capped
    // at 8F so nothing decodes above 0x10FFFF.
    const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
    if (b1 < lo || b1 > hi || !IsContinuationByte(text[index + 2]) ||
        !IsContinuationByte(text[index + 3])) {
      return invalid;
    }
    return {static_cast<char32_t>(((b0 & 0x07) << 18) | ((b1 & 0x3F) << 12) |
                                  ((at(index + 2) & 0x3F) << 6) | (at(index + 3) & 0x3F)),
            4, true};
  }
  return invalid;
}

int EncodeUtf8(char32_t cp, char* out) {
  const auto put = [&](int i, unsigned value) { out[i] = static_cast<char>(value); };
  if (cp < 0x80) {
    put(0, cp);
    return 1;
  }
  if (cp < 0x800) {
    // E.g. cp 0xE9: 0xE9 >> 6 = 3 gives lead byte C3, and 0xE9 & 0x3F = 0x29 gives A9.
    put(0, 0xC0 | (cp >> 6));
    put(1, 0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    put(0, 0xE0 | (cp >> 12));
    put(1, 0x80 | ((cp >> 6) & 0x3F));
    put(2, 0x80 | (cp & 0x3F));
    return 3;
  }
  // Code points from 0x10000 up take four bytes, so `out` must have room for 4.
  put(0, 0xF0 | (cp >> 18));
  put(1, 0x80 | ((cp >> 12) & 0x3F));
  put(2, 0x80 | ((cp >> 6) & 0x3F));
  put(3, 0x80 | (cp & 0x3F));
  return 4;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  char bytes[4];
  // The 4-byte buffer holds the longest form EncodeUtf8 writes.
  out.append(bytes, static_cast<std::size_t>(EncodeUtf8(codePoint, bytes)));
}

void InitUtf8CaseMaps() { (void)CaseMaps(); }

char32_t LowerCodePoint(char32_t cp) {
  const Utf8CaseMaps& maps = CaseMaps();
  // Basic-plane code points are a direct table index; the rest are a binary search.
  if (cp < kPlaneSize) return maps.lowerBasic[cp];
  return LookUp(maps.lowerSupplementary, cp);
}

char32_t UpperCodePoint(char32_t cp) {
  const Utf8CaseMaps& maps = CaseMaps();
  if (cp < kPlaneSize) return maps.upperBasic[cp];
  return LookUp(maps.upperSupplementary, cp);
}

}  // namespace plevorin
