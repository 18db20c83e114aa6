// Which scroll bars a scrolling control shows.
#pragma once

namespace plevorin {

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

[[nodiscard]] constexpr bool HasVerticalBar(TScrollStyle style) {
  return style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
}
[[nodiscard]] constexpr bool HasHorizontalBar(TScrollStyle style) {
  return style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
}

}  // namespace plevorin
