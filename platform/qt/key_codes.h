// Virtual key codes of the classic desktop for Qt's key numbers.
#pragma once

#include <cstdint>

namespace plevorin {

// 0 for keys without a classic code.
[[nodiscard]] std::uint16_t VirtualKeyFromQt(int qtKey);
// The Qt key number for a classic code; 0 when there is none.
[[nodiscard]] int QtKeyFromVirtual(std::uint16_t virtualKey);

}  // namespace plevorin
