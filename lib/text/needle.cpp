#include "lib/text/needle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "lib/text/case.h"
#include "lib/text/lowered_stretch.h"
#include "lib/text/utf8.h"

namespace plevorin {

namespace {

// The bit that tells the two cases of an ASCII letter apart.
constexpr unsigned char kCaseBit = 0x20;

bool IsAsciiLetter(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

}  // namespace

Needle::Needle(std::string_view sub, Case match) {
  if (match == Case::Exact || !HasLetter(sub)) {
    sub_ = sub;
    PrepareBlocks(false);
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
  if (asciiOnly_) PrepareBlocks(true);
  // A text that starts inside a character cannot be matched by folding whole characters from
  // the match's first byte on; such texts are searched in a lowered copy instead.
  mode_ = IsContinuationByte(static_cast<char>(first_)) ? Mode::FoldWholeText : Mode::Folded;
}

void Needle::PrepareBlocks(bool ignoreCase) {
  if (sub_.size() < 2) return;
  blocks_ = true;
  middle_ = sub_.size() / 2;
  blockFirst_ = static_cast<unsigned char>(sub_.front());
  blockMiddle_ = static_cast<unsigned char>(sub_[middle_]);
  blockLast_ = static_cast<unsigned char>(sub_.back());
  // sub_ is folded to lower case here, so its letters hold the bit already.
  const auto caseBit = [ignoreCase](unsigned char byte) {
    return ignoreCase && IsAsciiLetter(byte) ? kCaseBit : static_cast<unsigned char>(0);
  };
  firstCaseBit_ = caseBit(blockFirst_);
  middleCaseBit_ = caseBit(blockMiddle_);
  lastCaseBit_ = caseBit(blockLast_);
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

std::size_t Needle::FindByFirstByte(std::string_view text, std::size_t from) const {
  switch (mode_) {
    case Mode::Exact:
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

std::size_t Needle::FindInBlocks(std::string_view text, std::size_t& from) const {
  // Each block marks its candidates without a branch per byte, a loop the compiler turns into
  // vector instructions: in markup a first byte such as "<" recurs every few bytes, and stopping
  // at each costs several times more. A candidate's first, middle and last bytes match (markup
  // repeats the beginnings and ends of its names too often for two), and it is compared whole
  // only then.
  constexpr std::size_t kBlock = 64;
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const std::size_t last = sub_.size() - 1;
  if (text.size() < last + kBlock) return npos;
  const auto* const data = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t lastBlockStart = text.size() - last - kBlock;
  const std::size_t middle = middle_;
  const unsigned char first = blockFirst_;
  const unsigned char middleByte = blockMiddle_;
  const unsigned char lastByte = blockLast_;
  const unsigned char firstCaseBit = firstCaseBit_;
  const unsigned char middleCaseBit = middleCaseBit_;
  const unsigned char lastCaseBit = lastCaseBit_;
  const bool folded = (firstCaseBit | middleCaseBit | lastCaseBit) != 0;
  std::size_t at = from;
  for (; at <= lastBlockStart; at += kBlock) {
    const unsigned char* const firsts = data + at;
    const unsigned char* const middles = firsts + middle;
    const unsigned char* const lasts = firsts + last;
    std::array<unsigned char, kBlock> marks;
    if (folded) {
      for (std::size_t k = 0; k < kBlock; ++k) {
        marks[k] = static_cast<unsigned char>(((firsts[k] | firstCaseBit) == first) &
                                              ((middles[k] | middleCaseBit) == middleByte) &
                                              ((lasts[k] | lastCaseBit) == lastByte));
      }
    } else {
      for (std::size_t k = 0; k < kBlock; ++k) {
        marks[k] = static_cast<unsigned char>((firsts[k] == first) & (middles[k] == middleByte) &
                                              (lasts[k] == lastByte));
      }
    }
    // Whether any start is marked: the marks folded onto a quarter by vector operations first,
    // then read as words.
    constexpr std::size_t kQuarter = kBlock / 4;
    std::array<unsigned char, kQuarter> quarter;
    for (std::size_t k = 0; k < kQuarter; ++k) {
      quarter[k] =
          marks[k] | marks[k + kQuarter] | marks[k + 2 * kQuarter] | marks[k + 3 * kQuarter];
    }
    std::array<std::uint64_t, kQuarter / kWord> quarterWords;
    std::memcpy(quarterWords.data(), quarter.data(), kQuarter);
    std::uint64_t any = 0;
    for (const std::uint64_t word : quarterWords) any |= word;
    if (any == 0) continue;
    std::array<std::uint64_t, kBlock / kWord> words;
    std::memcpy(words.data(), marks.data(), kBlock);
    for (std::size_t k = 0; k < kBlock; ++k) {
      if (words[k / kWord] == 0) {
        k += kWord - 1;
        continue;
      }
      if (marks[k] == 0) continue;
      const bool match = mode_ == Mode::Exact
                             ? std::memcmp(firsts + k + 1, sub_.data() + 1, last - 1) == 0
                             : AsciiTailMatches(text.data() + at + k);
      if (match) {
        from = at;
        return at + k;
      }
    }
  }
  from = at;
  return npos;
}

std::size_t Needle::FindIn(std::string_view text, std::size_t from) const {
  if (sub_.empty() || from > text.size()) return npos;
  if (!blocks_) return FindByFirstByte(text, from);
  // Most searches in markup find the next tag a few bytes on, sooner by its first byte than by
  // a whole block; the blocks take over from there.
  constexpr std::size_t kNear = 64;
  if (text.size() - from <= kNear + sub_.size()) return FindByFirstByte(text, from);
  const std::size_t near = FindByFirstByte(text.substr(0, from + kNear + sub_.size() - 1), from);
  if (near != npos) return near;
  from += kNear;
  const std::size_t found = FindInBlocks(text, from);
  return found != npos ? found : FindByFirstByte(text, from);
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
