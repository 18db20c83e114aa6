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
    const Utf8CharT ch = DecodeUtf8(text_, at_);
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
  const CaseTableT& upper_;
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

std::string_view WithoutLeadingZeros(std::string_view run) {
  const std::size_t first = run.find_first_not_of('0');
  return first == std::string_view::npos ? run.substr(run.size() - 1) : run.substr(first);
}

// CompareFolded with a fast path: ASCII compares through the table until the first byte of a
// multi-byte character, from where the folding stream takes over.
int CompareFoldedFast(std::string_view a, std::string_view b) {
  const CaseTableT& upper = UpperTable();
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t at = 0; at < common; ++at) {
    const auto x = static_cast<unsigned char>(a[at]);
    const auto y = static_cast<unsigned char>(b[at]);
    if (x >= 0x80 || y >= 0x80) return CompareFolded(a.substr(at), b.substr(at));
    if (upper[x] != upper[y]) return upper[x] > upper[y] ? kTextAfter : kTextBefore;
  }
  if (a.size() == b.size()) return kTextsEqual;
  return a.size() < b.size() ? kTextBefore : kTextAfter;
}

int CompareDigitRuns(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
  const std::string_view x = WithoutLeadingZeros(TakeRun(a, i, true));
  const std::string_view y = WithoutLeadingZeros(TakeRun(b, j, true));
  if (x.size() != y.size()) return x.size() > y.size() ? kTextAfter : kTextBefore;
  return CompareBytes(x, y);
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
  const CaseTableT& upper = UpperTable();
  std::size_t i = 0;
  std::size_t j = 0;
  std::size_t pieceA = 0;
  std::size_t pieceB = 0;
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
    i = pieceA;
    j = pieceB;
    const int order = CompareTexts(TakeRun(a, i, false), TakeRun(b, j, false), false, cased);
    if (order != kTextsEqual) return order;
    pieceA = i;
    pieceB = j;
  }
}

}  // namespace plevorin
