// Which installed font family draws a font name of the classic desktop. Fonts keep the name
// they were given; this mapping is used only when drawing.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// The family for a known classic name (compared ignoring ASCII case): sans-serif names map to
// "DejaVu Sans", fixed-pitch ones to "DejaVu Sans Mono", serif ones to "DejaVu Serif". An
// unknown name comes back unchanged.
[[nodiscard]] std::string MapFontFamily(std::string_view name);

}  // namespace plevorin
