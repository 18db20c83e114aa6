#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "lib/superar/sort.h"
#include "lib/text/char_classes.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

// The bytes of a text with every letter folded to upper case, one byte at a time; a multi-byte
// character is folded whole (its upper-case form has the same length).
class UpperFoldedBytes {
 public:
  explicit UpperFoldedBytes(std::string_view text) : text_(text), upper_(UpperTable()) {}

  [[nodiscard]] bool AtEnd() const { return pending_ == held_ && at_ == text_.size(); }

  unsigned char Next() {
    if (pending_ < held_) return static_cast<unsigned char>(folded_[pending_++]);
    const auto byte = static_cast<unsigned char>(text_[at_]);
    if (byte < 0x80) {
      ++at_;
      return upper_[byte];
    }
    const Utf8Char ch = DecodeUtf8(text_, at_);
    held_ = ch.length;
    if (ch.valid) {
      EncodeUtf8(UpperCodePoint(ch.codePoint), folded_);
    } else {
      std::memcpy(folded_, text_.data() + at_, static_cast<std::size_t>(ch.length));
    }
    at_ += static_cast<std::size_t>(ch.length);
    pending_ = 1;
    return static_cast<unsigned char>(folded_[0]);
  }

 private:
  std::string_view text_;
  const CaseTable& upper_;
  std::size_t at_ = 0;
  char folded_[4] = {};
  int held_ = 0;
  int pending_ = 0;
};

int CompareBytes(std::string_view a, std::string_view b) {
  const int order = a.compare(b);
  return order == 0 ? kTextsEqual : (order > 0 ? kTextAfter : kTextBefore);
}

int CompareFolded(std::string_view a, std::string_view b) {
  UpperFoldedBytes left(a);
  UpperFoldedBytes right(b);
  while (!left.AtEnd() && !right.AtEnd()) {
    const unsigned char x = left.Next();
    const unsigned char y = right.Next();
    if (x != y) return x > y ? kTextAfter : kTextBefore;
  }
  if (left.AtEnd() && right.AtEnd()) return kTextsEqual;
  return left.AtEnd() ? kTextBefore : kTextAfter;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits or of non-digits that starts at `at`, which moves past it.
std::string_view TakeRun(std::string_view text, std::size_t& at, bool digits) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at]) == digits) ++at;
  return text.substr(start, at - start);
}

// Length of the common prefix of the raw bytes; equal bytes compare equal however the texts
// are compared, so every comparison starts near the first difference. Eight bytes at a time.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  std::size_t at = 0;
  for (; at + 8 <= common; at += 8) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, a.data() + at, 8);
    std::memcpy(&y, b.data() + at, 8);
    if (x != y) {
      const std::uint64_t differ = x ^ y;
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                 : std::countl_zero(differ);
      return at + static_cast<std::size_t>(bit / 8);
    }
  }
  while (at < common && a[at] == b[at]) ++at;
  return at;
}

// CompareFolded with a fast path: the equal prefix is skipped, then ASCII compares through the
// table until a multi-byte character, from whose start the folding stream takes over.
int CompareFoldedFast(std::string_view a, std::string_view b) {
  const CaseTable& upper = UpperTable();
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t at = CommonPrefix(a, b); at < common; ++at) {
    const auto x = static_cast<unsigned char>(a[at]);
    const auto y = static_cast<unsigned char>(b[at]);
    if (x >= 0x80 || y >= 0x80) {
      while (at > 0 && IsContinuationByte(a[at])) --at;
      return CompareFolded(a.substr(at), b.substr(at));
    }
    if (upper[x] != upper[y]) return upper[x] > upper[y] ? kTextAfter : kTextBefore;
  }
  if (a.size() == b.size()) return kTextsEqual;
  return a.size() < b.size() ? kTextBefore : kTextAfter;
}

// Start of the run of digits that ends just before `at`.
std::size_t DigitRunStart(std::string_view text, std::size_t at) {
  while (at > 0 && IsDigit(text[at - 1])) --at;
  return at;
}

// Start of the piece of non-digits that holds the byte at `at`.
std::size_t PieceStart(std::string_view text, std::size_t at) {
  while (at > 0 && !IsDigit(text[at - 1])) --at;
  return at;
}

// Compares the digit runs that start at i and j as numbers and moves both past them.
int CompareDigitRuns(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
  while (i + 1 < a.size() && a[i] == '0' && IsDigit(a[i + 1])) ++i;
  while (j + 1 < b.size() && b[j] == '0' && IsDigit(b[j + 1])) ++j;
  int order = kTextsEqual;
  while (i < a.size() && j < b.size() && IsDigit(a[i]) && IsDigit(b[j])) {
    if (order == kTextsEqual && a[i] != b[j]) order = a[i] > b[j] ? kTextAfter : kTextBefore;
    ++i;
    ++j;
  }
  // The longer run is the larger number, whatever its digits.
  const bool moreA = i < a.size() && IsDigit(a[i]);
  const bool moreB = j < b.size() && IsDigit(b[j]);
  if (moreA || moreB) {
    while (i < a.size() && IsDigit(a[i])) ++i;
    while (j < b.size() && IsDigit(b[j])) ++j;
    return moreA ? kTextAfter : kTextBefore;
  }
  return order;
}

}  // namespace

int CompareTexts(std::string_view a, std::string_view b, bool natural, bool cased) {
  if (natural) return CompareNatural(a, b, cased);
  return cased ? CompareBytes(a, b) : CompareFoldedFast(a, b);
}

// One walk over both texts. Between digit runs the pieces compare as texts: equal characters are
// stepped over, and a piece that ends (at a digit or the end of its text) while the other goes on
// is the smaller. A non-ASCII character hands the two whole pieces to the text comparison.
int CompareNatural(std::string_view a, std::string_view b, bool cased) {
  const CaseTable& upper = UpperTable();
  // Both texts agree up to the first difference; the walk starts at the run that holds it,
  // because a digit run compares as a whole and a piece may fall back to whole-piece comparison.
  const std::size_t common = CommonPrefix(a, b);
  if (common == a.size() && common == b.size()) return kTextsEqual;
  std::size_t i = DigitRunStart(a, common);
  std::size_t j = i;
  // Where the current pieces began; found only when a non-ASCII character needs them.
  constexpr std::size_t kUnknown = std::string_view::npos;
  std::size_t pieceA = kUnknown;
  std::size_t pieceB = kUnknown;
  while (true) {
    if (i == a.size() || j == b.size()) {
      if (i == a.size() && j == b.size()) return kTextsEqual;
      return j == b.size() ? kTextAfter : kTextBefore;
    }
    const bool digitA = IsDigit(a[i]);
    const bool digitB = IsDigit(b[j]);
    if (digitA && digitB) {
      const int order = CompareDigitRuns(a, i, b, j);
      if (order != kTextsEqual) return order;
      pieceA = i;
      pieceB = j;
      continue;
    }
    if (digitA != digitB) return digitA ? kTextBefore : kTextAfter;
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[j]);
    if (x < 0x80 && y < 0x80) {
      const unsigned char foldedX = cased ? x : upper[x];
      const unsigned char foldedY = cased ? y : upper[y];
      if (foldedX != foldedY) return foldedX > foldedY ? kTextAfter : kTextBefore;
      ++i;
      ++j;
      continue;
    }
    i = pieceA == kUnknown ? PieceStart(a, i) : pieceA;
    j = pieceB == kUnknown ? PieceStart(b, j) : pieceB;
    const int order = CompareTexts(TakeRun(a, i, false), TakeRun(b, j, false), false, cased);
    if (order != kTextsEqual) return order;
    pieceA = i;
    pieceB = j;
  }
}

}  // namespace plevorin
