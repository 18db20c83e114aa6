/*
 * Byte-count slicing, affix tests, trimming, joining and repetition of texts, each returning a new
 * std::string built from string_view input. Every count goes through Clamp, so a negative count
 * acts as 0 and a count past the end acts as the whole text. The case-insensitive affix tests rely
 * on the folding from case.h and on the UTF-8 continuation-byte test to fold whole characters.
 */
#include "lib/text/text_pieces.h"

#include <algorithm>

#include "lib/text/case.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

// Maps a signed count to a byte count in [0, size], so the substr calls below never get an offset
// past the end; e.g. n = -3 gives 0, and n = 10 with size 4 gives 4.
std::size_t Clamp(std::int32_t n, std::size_t size) {
  return n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), size);
}

}  // namespace

std::string DropLast(std::string_view text, std::int32_t n) {
  // With "abcdef" and n = 2, Clamp gives 2 and the result is the first 4 bytes "abcd"; any n of 6
  // or more leaves "".
  return std::string(text.substr(0, text.size() - Clamp(n, text.size())));
}

std::string DropFirst(std::string_view text, std::int32_t n) {
  return std::string(text.substr(Clamp(n, text.size())));
}

// With "abcdef" and n = 2 this is substr(4), "ef"; a count beyond the text returns all of it.
std::string RightPart(std::string_view text, std::int32_t n) {
  return std::string(text.substr(text.size() - Clamp(n, text.size())));
}

bool StartsWith(std::string_view affix, std::string_view text, bool caseSensitive) {
  // The length test comes first so that the head taken below always has exactly the affix's
  // length.
  if (text.size() < affix.size()) return false;
  if (caseSensitive) return text.substr(0, affix.size()) == affix;
  // The text's characters are complete from its first byte on, so its head folds as it does in
  // the whole text.
  return EqualsIgnoringCase(text.substr(0, affix.size()), affix);
}

bool EndsWith(std::string_view affix, std::string_view text, bool caseSensitive) {
  if (text.size() < affix.size()) return false;
  const std::size_t tail = text.size() - affix.size();
  if (caseSensitive) return text.substr(tail) == affix;
  // Fold from the start of the character that the tail begins in, so that a character cut by
  // the tail is folded as it is in the whole text.
  std::size_t from = tail;
  while (from > 0 && tail - from < 3 && IsContinuationByte(text[from])) --from;
  // Steps back at most three bytes, the most continuation bytes a UTF-8 character has. The cut at
  // tail - from assumes lowering keeps byte offsets, as the code-point maps in utf8.cpp do.
  const std::string folded = LowerCaseText(text.substr(from));
  return std::string_view(folded).substr(tail - from) == LowerCaseText(affix);
}

std::string StripSuffix(std::string_view suffix, std::string_view text, bool caseSensitive) {
  // An empty suffix returns the text unchanged, and only one copy is removed: StripSuffix("s",
  // "bss") gives "bs".
  if (suffix.empty() || !EndsWith(suffix, text, caseSensitive)) return std::string(text);
  return std::string(text.substr(0, text.size() - suffix.size()));
}

std::string TrimTrailingSet(const CharSet& set, std::string_view text) {
  // Walks back while the last byte is in the set; when every byte is, end reaches 0 and "" is
  // returned.
  std::size_t end = text.size();
  while (end > 0 && set.Contains(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string Join(std::string_view first, std::string_view separator, std::string_view second) {
  // An empty side drops the separator too: Join("", ", ", "b") is "b", while Join("a", ", ", "b")
  // is "a, b".
  if (first.empty()) return std::string(second);
  if (second.empty()) return std::string(first);
  std::string joined;
  joined.reserve(first.size() + separator.size() + second.size());
  joined.append(first).append(separator).append(second);
  return joined;
}

std::string RepeatText(std::string_view text, std::int32_t length) {
  if (text.empty() || length <= 0) return {};
  std::string repeated;
  repeated.reserve(static_cast<std::size_t>(length));
  // Each pass appends at most the bytes still missing, so the last copy is cut short: "abc" with
  // length 7 gives "abcabca".
  while (repeated.size() < static_cast<std::size_t>(length)) {
    repeated.append(text.substr(0, static_cast<std::size_t>(length) - repeated.size()));
  }
  return repeated;
}

std::string Spaces(std::int32_t n) {
  return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), ' ');
}

std::string SetToText(const CharSet& set, std::string_view separator) {
  std::string text;
  // All 256 byte values are tested in order, which yields ascending unsigned byte order; the
  // separator goes only between items.
  for (unsigned c = 0; c < 256; ++c) {
    if (!set.Contains(static_cast<unsigned char>(c))) continue;
    if (!text.empty()) text.append(separator);
    text += static_cast<char>(c);
  }
  return text;
}

}  // namespace plevorin
