// One text to look for, prepared once and then searched for in any number of texts, with exact
// case or ignoring case. Ignoring case finds what a plain search finds after LowerCaseText has
// been applied to both texts, but folds the searched text on the fly, so a search costs time
// proportional to the part of the text it scans and never copies that text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lib/text/case.h"
#include "lib/text/char_classes.h"

namespace plevorin {

class Needle {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  // With Case::Ignore, case is ignored only when `sub` holds a letter.
  Needle(std::string_view sub, Case match);

  [[nodiscard]] std::size_t size() const { return sub_.size(); }

  // Offset of the first match that starts at or after `from`; npos when none or when empty.
  [[nodiscard]] std::size_t FindIn(std::string_view text, std::size_t from = 0) const;
  // Offset of the last match (the one that starts furthest right); npos when none.
  [[nodiscard]] std::size_t FindLastIn(std::string_view text) const;
  // Whether a match starts at `offset`.
  [[nodiscard]] bool MatchesAt(std::string_view text, std::size_t offset) const;

 private:
  enum class Mode { Exact, Folded, FoldWholeText };

  // Sets up the filter of FindInBlocks, for a needle of two bytes or more.
  void PrepareBlocks(bool ignoreCase);
  // For an ASCII-only sub_: whether the bytes from at[1] to at[sub_.size() - 1] match its own.
  [[nodiscard]] bool AsciiTailMatches(const char* at) const;
  [[nodiscard]] bool FoldedMatchAt(std::string_view text, std::size_t offset) const;
  [[nodiscard]] bool IsCandidate(unsigned char byte) const;
  [[nodiscard]] std::size_t FindFolded(std::string_view text, std::size_t from) const;
  // The first match from `from` on, found from the candidates for its first byte (memchr).
  [[nodiscard]] std::size_t FindByFirstByte(std::string_view text, std::size_t from) const;
  // The first match from `from` on among the starts that whole blocks cover; npos when none,
  // with `from` moved to the first start left for a plain search.
  [[nodiscard]] std::size_t FindInBlocks(std::string_view text, std::size_t& from) const;

  std::string sub_;  // folded when case is ignored
  Mode mode_ = Mode::Exact;
  const CaseTable* lowerTable_ = nullptr;
  unsigned char first_ = 0;       // first byte of sub_
  unsigned char firstUpper_ = 0;  // its upper-case form when it is an ASCII letter
  bool asciiOnly_ = false;        // sub_ holds no byte from 0x80 on
  // For a needle of two bytes or more, searched with exact case or, when ASCII-only, ignoring
  // case: its first, middle and last byte, and the bit 0x20 where that byte is a letter and case
  // is ignored (a byte with the bit set is then the letter in either case).
  bool blocks_ = false;
  std::size_t middle_ = 0;
  unsigned char blockFirst_ = 0;
  unsigned char blockMiddle_ = 0;
  unsigned char blockLast_ = 0;
  unsigned char firstCaseBit_ = 0;
  unsigned char middleCaseBit_ = 0;
  unsigned char lastCaseBit_ = 0;
};

}  // namespace plevorin
