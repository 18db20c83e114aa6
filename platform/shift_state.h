// Mouse buttons and the set of modifier keys and buttons held during an input event.
#pragma once

#include <cstdint>

namespace plevorin {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Each flag is a distinct bit, so any combination fits in one byte.
enum class TShiftFlag : std::uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};

// Stores the flags as a bitmask. The implicit constructor lets a single flag stand where a state
// is expected, and operator| merges states. Example: ssShift | ssCtrl holds bits 1 + 4 = 5, so
// Has(ssAlt) is false.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(TShiftFlag flag) : bits_(static_cast<std::uint8_t>(flag)) {}  // NOLINT

  [[nodiscard]] constexpr bool Has(TShiftFlag flag) const {
    return (bits_ & static_cast<std::uint8_t>(flag)) != 0;
  }
  [[nodiscard]] constexpr bool Empty() const { return bits_ == 0; }
  // Include and Exclude return the state itself, so calls can be chained.
  constexpr TShiftState& Include(TShiftFlag flag) {
    bits_ = static_cast<std::uint8_t>(bits_ | static_cast<std::uint8_t>(flag));
    return *this;
  }
  constexpr TShiftState& Exclude(TShiftFlag flag) {
    bits_ = static_cast<std::uint8_t>(bits_ & ~static_cast<std::uint8_t>(flag));
    return *this;
  }
  friend constexpr TShiftState operator|(TShiftState a, TShiftState b) {
    TShiftState r;
    r.bits_ = static_cast<std::uint8_t>(a.bits_ | b.bits_);
    return r;
  }
  friend constexpr bool operator==(TShiftState, TShiftState) = default;

 private:
  std::uint8_t bits_ = 0;
};

}  // namespace plevorin
