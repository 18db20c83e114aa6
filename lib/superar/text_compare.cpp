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

}  // namespace

int CompareTexts(std::string_view a, std::string_view b, bool natural, bool cased) {
  if (natural) return CompareNatural(a, b, cased);
  return cased ? CompareBytes(a, b) : CompareFolded(a, b);
}

int CompareNatural(std::string_view a, std::string_view b, bool cased) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (true) {
    if (i == a.size() || j == b.size()) {
      if (i == a.size() && j == b.size()) return kTextsEqual;
      return j == b.size() ? kTextAfter : kTextBefore;
    }
    int order = kTextsEqual;
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const std::string_view x = WithoutLeadingZeros(TakeRun(a, i, true));
      const std::string_view y = WithoutLeadingZeros(TakeRun(b, j, true));
      order = x.size() != y.size() ? (x.size() > y.size() ? kTextAfter : kTextBefore)
                                   : CompareBytes(x, y);
    } else {
      order = CompareTexts(TakeRun(a, i, false), TakeRun(b, j, false), false, cased);
    }
    if (order != kTextsEqual) return order;
  }
}

}  // namespace plevorin
