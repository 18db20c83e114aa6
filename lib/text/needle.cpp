#include "lib/text/needle.h"

#include <algorithm>
#include <cstring>

#include "lib/text/case.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

NeedleT::NeedleT(std::string_view sub, bool caseSensitive) {
  if (caseSensitive || !HasLetter(sub)) {
    sub_ = sub;
    return;
  }
  sub_ = LowerCaseText(sub);
  lowerTable_ = &LowerTable();
  first_ = static_cast<unsigned char>(sub_[0]);
  firstUpper_ = UpperTable()[first_];
  // A text that starts inside a character cannot be matched by folding whole characters from
  // the match's first byte on; such texts are searched in a lowered copy instead.
  mode_ = IsContinuationByte(first_) ? Mode::FoldWholeText : Mode::Folded;
  asciiOnly_ = std::all_of(sub_.begin(), sub_.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool NeedleT::IsCandidate(unsigned char byte) const {
  if (first_ < 0x80) return byte == first_ || byte == firstUpper_;
  // Case pairs of a multi-byte character may differ in their first byte, never in length.
  return byte >= 0xC0;
}

bool NeedleT::AsciiMatchAt(const char* at) const {
  // A byte from 0x80 on belongs to a character whose folded form has no ASCII byte, so it never
  // matches here; every other byte folds through the table.
  const CaseTableT& lower = *lowerTable_;
  const std::size_t m = sub_.size();
  for (std::size_t j = 0; j < m; ++j) {
    const auto byte = static_cast<unsigned char>(at[j]);
    if (byte >= 0x80 || lower[byte] != static_cast<unsigned char>(sub_[j])) return false;
  }
  return true;
}

bool NeedleT::FoldedMatchAt(std::string_view text, std::size_t offset) const {
  const std::size_t m = sub_.size();
  if (offset > text.size() || text.size() - offset < m) return false;
  if (asciiOnly_) return AsciiMatchAt(text.data() + offset);
  std::size_t i = offset;
  std::size_t j = 0;
  while (j < m) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if ((*lowerTable_)[byte] != static_cast<unsigned char>(sub_[j])) return false;
      ++i;
      ++j;
      continue;
    }
    const Utf8CharT ch = DecodeUtf8(text, i);
    char lowered[4];
    const char* bytes = text.data() + i;
    if (ch.valid) {
      const char32_t lower = LowerCodePoint(ch.codePoint);
      if (lower != ch.codePoint) {
        EncodeUtf8(lower, lowered);
        bytes = lowered;
      }
    }
    const std::size_t compared = std::min(static_cast<std::size_t>(ch.length), m - j);
    if (std::memcmp(bytes, sub_.data() + j, compared) != 0) return false;
    i += static_cast<std::size_t>(ch.length);
    j += compared;
  }
  return true;
}

std::size_t NeedleT::FindFolded(std::string_view text, std::size_t from) const {
  const std::size_t m = sub_.size();
  if (text.size() < m) return npos;
  const std::size_t lastStart = text.size() - m;
  const char* data = text.data();
  if (first_ < 0x80 && first_ == firstUpper_) {
    // The first byte has no other case: memchr finds the candidates.
    for (std::size_t at = from; at <= lastStart;) {
      const void* hit = std::memchr(data + at, first_, lastStart - at + 1);
      if (hit == nullptr) return npos;
      at = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
      // Every candidate lies wholly inside the text, so an ASCII text is compared in place.
      if (asciiOnly_ ? AsciiMatchAt(data + at) : FoldedMatchAt(text, at)) return at;
      ++at;
    }
    return npos;
  }
  if (first_ < 0x80) {
    // Two candidate bytes: keep the next hit of each and advance only the one consumed, so
    // every byte is looked at a bounded number of times.
    const auto next = [&](unsigned char byte, std::size_t at) -> std::size_t {
      if (at > lastStart) return npos;
      const void* hit = std::memchr(data + at, byte, lastStart - at + 1);
      return hit == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    };
    std::size_t nextLower = next(first_, from);
    std::size_t nextUpper = next(firstUpper_, from);
    while (nextLower != npos || nextUpper != npos) {
      const std::size_t at = std::min(nextLower, nextUpper);
      if (asciiOnly_ ? AsciiMatchAt(data + at) : FoldedMatchAt(text, at)) return at;
      if (at == nextLower) nextLower = next(first_, at + 1);
      if (at == nextUpper) nextUpper = next(firstUpper_, at + 1);
    }
    return npos;
  }
  for (std::size_t at = from; at <= lastStart; ++at) {
    if (IsCandidate(static_cast<unsigned char>(data[at])) && FoldedMatchAt(text, at)) return at;
  }
  return npos;
}

std::size_t NeedleT::FindIn(std::string_view text, std::size_t from) const {
  if (sub_.empty() || from > text.size()) return npos;
  switch (mode_) {
    case Mode::Exact:
      return text.find(sub_, from);
    case Mode::Folded:
      return FindFolded(text, from);
    case Mode::FoldWholeText:
      return LowerCaseText(text).find(sub_, from);
  }
  return npos;
}

std::size_t NeedleT::FindLastIn(std::string_view text) const {
  if (sub_.empty() || text.size() < sub_.size()) return npos;
  switch (mode_) {
    case Mode::Exact:
      return text.rfind(sub_);
    case Mode::Folded:
      for (std::size_t at = text.size() - sub_.size() + 1; at-- > 0;) {
        if (IsCandidate(static_cast<unsigned char>(text[at])) && FoldedMatchAt(text, at)) {
          return at;
        }
      }
      return npos;
    case Mode::FoldWholeText:
      return LowerCaseText(text).rfind(sub_);
  }
  return npos;
}

bool NeedleT::MatchesAt(std::string_view text, std::size_t offset) const {
  if (sub_.empty() || offset > text.size() || text.size() - offset < sub_.size()) return false;
  switch (mode_) {
    case Mode::Exact:
      return text.compare(offset, sub_.size(), sub_) == 0;
    case Mode::Folded:
      return FoldedMatchAt(text, offset);
    case Mode::FoldWholeText:
      return LowerCaseText(text).compare(offset, sub_.size(), sub_) == 0;
  }
  return false;
}

}  // namespace plevorin
