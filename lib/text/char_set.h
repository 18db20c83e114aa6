// A set of the 256 byte values, the building block of the character classes and of the
// separator sets that searches and token cutting take.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plevorin {

class CharSet {
 public:
  constexpr CharSet() = default;

  // The set of the bytes of `chars`.
  [[nodiscard]] static constexpr CharSet Of(std::string_view chars) {
    CharSet set;
    for (char c : chars) set.Add(static_cast<unsigned char>(c));
    return set;
  }
  // The set of the bytes first..last, both included.
  [[nodiscard]] static constexpr CharSet Range(unsigned char first, unsigned char last) {
    CharSet set;
    for (unsigned c = first; c <= last; ++c) set.Add(static_cast<unsigned char>(c));
    return set;
  }
  [[nodiscard]] static constexpr CharSet All() { return ~CharSet(); }

  [[nodiscard]] constexpr bool Contains(unsigned char c) const {
    return (words_[c >> 6] >> (c & 63)) & 1U;
  }
  [[nodiscard]] constexpr bool Contains(char c) const {
    return Contains(static_cast<unsigned char>(c));
  }
  constexpr void Add(unsigned char c) { words_[c >> 6] |= std::uint64_t{1} << (c & 63); }
  constexpr void Remove(unsigned char c) { words_[c >> 6] &= ~(std::uint64_t{1} << (c & 63)); }
  [[nodiscard]] constexpr bool Empty() const {
    return (words_[0] | words_[1] | words_[2] | words_[3]) == 0;
  }

  [[nodiscard]] constexpr CharSet operator~() const {
    CharSet set;
    for (int i = 0; i < 4; ++i) set.words_[i] = ~words_[i];
    return set;
  }
  [[nodiscard]] constexpr CharSet operator|(const CharSet& other) const {
    CharSet set;
    for (int i = 0; i < 4; ++i) set.words_[i] = words_[i] | other.words_[i];
    return set;
  }
  [[nodiscard]] constexpr CharSet operator&(const CharSet& other) const {
    CharSet set;
    for (int i = 0; i < 4; ++i) set.words_[i] = words_[i] & other.words_[i];
    return set;
  }
  // The bytes of this set that are not in `other`.
  [[nodiscard]] constexpr CharSet operator-(const CharSet& other) const {
    return *this & ~other;
  }
  [[nodiscard]] constexpr bool operator==(const CharSet&) const = default;

 private:
  std::array<std::uint64_t, 4> words_{};
};

}  // namespace plevorin
