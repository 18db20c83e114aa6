#include "lib/text/needle.h"

#include <algorithm>
#include <cstring>

#include "lib/text/case.h"
#include "lib/text/lowered_stretch.h"
#include "lib/text/utf8.h"

namespace plevorin {

Needle::Needle(std::string_view sub, Case match) {
  if (match == Case::Exact || !HasLetter(sub)) {
    sub_ = sub;
    // A long needle whose first byte is common (a class name in markup) would make a
    // first-byte search stop and compare at nearly every word; skipping by the byte under its
    // last byte moves on by up to its length instead.
    constexpr std::size_t kSkippingSize = 8;
    if (sub_.size() >= kSkippingSize) {
      const std::size_t m = sub_.size();
      const auto most = static_cast<std::uint8_t>(std::min<std::size_t>(m, 255));
      skip_.fill(most);
      for (std::size_t j = 0; j + 1 < m; ++j) {
        const std::size_t shift = std::min<std::size_t>(m - 1 - j, 255);
        skip_[static_cast<unsigned char>(sub_[j])] = static_cast<std::uint8_t>(shift);
      }
      skips_ = true;
    }
    return;
  }
  lowerTable_ = &LowerTable();
  asciiOnly_ = std::all_of(sub.begin(), sub.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (asciiOnly_) {
    // LowerCaseText folds ASCII bytes one by one through the same table.
    sub_.resize(sub.size());
    std::transform(sub.begin(), sub.end(), sub_.begin(), [this](char c) {
      return static_cast<char>((*lowerTable_)[static_cast<unsigned char>(c)]);
    });
  } else {
    sub_ = LowerCaseText(sub);
  }
  first_ = static_cast<unsigned char>(sub_[0]);
  firstUpper_ = UpperTable()[first_];
  // A text that starts inside a character cannot be matched by folding whole characters from
  // the match's first byte on; such texts are searched in a lowered copy instead.
  mode_ = IsContinuationByte(static_cast<char>(first_)) ? Mode::FoldWholeText : Mode::Folded;
}

bool Needle::IsCandidate(unsigned char byte) const {
  if (first_ < 0x80) return byte == first_ || byte == firstUpper_;
  // Case pairs of a multi-byte character may differ in their first byte, never in length.
  return byte >= 0xC0;
}

bool Needle::AsciiTailMatches(const char* at) const {
  // A byte from 0x80 on belongs to a character whose folded form has no ASCII byte, so it never
  // matches here; every other byte folds through the table.
  const CaseTable& lower = *lowerTable_;
  const char* const sub = sub_.data();
  const std::size_t m = sub_.size();
  for (std::size_t j = 1; j < m; ++j) {
    const auto byte = static_cast<unsigned char>(at[j]);
    if (byte >= 0x80 || lower[byte] != static_cast<unsigned char>(sub[j])) return false;
  }
  return true;
}

bool Needle::FoldedMatchAt(std::string_view text, std::size_t offset) const {
  const std::size_t m = sub_.size();
  if (offset > text.size() || text.size() - offset < m) return false;
  if (asciiOnly_) {
    const auto first = static_cast<unsigned char>(text[offset]);
    return first < 0x80 && (*lowerTable_)[first] == first_ &&
           AsciiTailMatches(text.data() + offset);
  }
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
    const Utf8Char ch = DecodeUtf8(text, i);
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

namespace {

// The first offset from `from` on, up to `lastStart`, that holds `first` or `firstUpper` and
// where `matches` holds; npos when none. memchr finds the candidates.
template <typename Match>
std::size_t FindFromFirstByte(std::string_view text, std::size_t from, std::size_t lastStart,
                              unsigned char first, unsigned char firstUpper, Match matches) {
  const char* const data = text.data();
  const auto next = [&](unsigned char byte, std::size_t at) -> std::size_t {
    if (at > lastStart) return Needle::npos;
    const void* hit = std::memchr(data + at, byte, lastStart - at + 1);
    return hit == nullptr ? Needle::npos
                          : static_cast<std::size_t>(static_cast<const char*>(hit) - data);
  };
  if (first == firstUpper) {
    for (std::size_t at = next(first, from); at != Needle::npos; at = next(first, at + 1)) {
      if (matches(at)) return at;
    }
    return Needle::npos;
  }
  // Two candidate bytes: keep the next hit of each and advance only the one consumed, so every
  // byte is looked at a bounded number of times.
  std::size_t nextLower = next(first, from);
  std::size_t nextUpper = next(firstUpper, from);
  while (nextLower != Needle::npos || nextUpper != Needle::npos) {
    const std::size_t at = std::min(nextLower, nextUpper);
    if (matches(at)) return at;
    if (at == nextLower) nextLower = next(first, at + 1);
    if (at == nextUpper) nextUpper = next(firstUpper, at + 1);
  }
  return Needle::npos;
}

}  // namespace

std::size_t Needle::FindFolded(std::string_view text, std::size_t from) const {
  const std::size_t m = sub_.size();
  if (text.size() < m) return npos;
  const std::size_t lastStart = text.size() - m;
  if (first_ < 0x80) {
    return FindFromFirstByte(text, from, lastStart, first_, firstUpper_,
                             [&](std::size_t at) { return FoldedMatchAt(text, at); });
  }
  for (std::size_t at = from; at <= lastStart; ++at) {
    if (IsCandidate(static_cast<unsigned char>(text[at])) && FoldedMatchAt(text, at)) return at;
  }
  return npos;
}

std::size_t Needle::FindSkipping(std::string_view text, std::size_t from) const {
  const std::size_t m = sub_.size();
  if (text.size() < m) return npos;
  const char* const data = text.data();
  const char last = sub_[m - 1];
  for (std::size_t at = from; at <= text.size() - m;) {
    const char under = data[at + m - 1];
    if (under == last && std::memcmp(data + at, sub_.data(), m - 1) == 0) return at;
    at += skip_[static_cast<unsigned char>(under)];
  }
  return npos;
}

std::size_t Needle::FindIn(std::string_view text, std::size_t from) const {
  if (sub_.empty() || from > text.size()) return npos;
  switch (mode_) {
    case Mode::Exact:
      if (skips_) return FindSkipping(text, from);
      // A single byte is found by memchr alone, without comparing each hit once more.
      return sub_.size() == 1 ? text.find(sub_[0], from) : text.find(sub_, from);
    case Mode::Folded:
      if (asciiOnly_) {
        // The usual case, searched here without a further call: a candidate's first byte folds
        // to first_ by how it was found, and the match lies wholly inside the text.
        if (text.size() < sub_.size()) return npos;
        const char* const data = text.data();
        return FindFromFirstByte(text, from, text.size() - sub_.size(), first_, firstUpper_,
                                 [&](std::size_t at) { return AsciiTailMatches(data + at); });
      }
      return FindFolded(text, from);
    case Mode::FoldWholeText:
      return FindInLoweredText(text, sub_, from);
  }
  return npos;
}

std::size_t Needle::FindLastIn(std::string_view text) const {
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

bool Needle::MatchesAt(std::string_view text, std::size_t offset) const {
  if (sub_.empty() || offset > text.size() || text.size() - offset < sub_.size()) return false;
  switch (mode_) {
    case Mode::Exact:
      return text.compare(offset, sub_.size(), sub_) == 0;
    case Mode::Folded:
      return FoldedMatchAt(text, offset);
    case Mode::FoldWholeText:
      return LoweredTextMatchesAt(text, sub_, offset);
  }
  return false;
}

}  // namespace plevorin
