// The records of a cast list: which field holds what, the columns a person sees in order, and
// the one section whose roles are rewritten. The parsers write these fields, the renderer,
// the listings and the window read them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plevorin {

// Field ids of a cast record, all holding texts.
inline constexpr std::int32_t kCastNameField = 0;
inline constexpr std::int32_t kCastUrlField = 51;
inline constexpr std::int32_t kCastRoleField = 52;
inline constexpr std::int32_t kCastSectionField = 56;
inline constexpr std::int32_t kCastSectionNumberField = 59;

struct CastColumn {
  std::string_view caption;  // also the alias a sort order names
  std::int32_t field;
};

// The columns in the order the grid shows them and the listings write them.
inline constexpr std::array<CastColumn, 5> kCastColumns = {{
    {"Section", kCastSectionField},
    {"SectionNumber", kCastSectionNumberField},
    {"Cast", kCastNameField},
    {"URL", kCastUrlField},
    {"Role", kCastRoleField},
}};

// Whether a section title names the section whose roles become links and whose table has a
// quote column: "cast", ignoring case.
[[nodiscard]] bool IsCastSection(std::string_view section);

}  // namespace plevorin
