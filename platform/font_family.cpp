/*
 * MapFontFamily looks a font name up in a fixed table of names and families. It returns the
 * matching family, or the name unchanged when no row matches.
 */
#include "platform/font_family.h"

#include <array>

#include "lib/text/search.h"

namespace plevorin {
namespace {

struct FamilyRow {
  std::string_view name;
  std::string_view family;
};

constexpr std::array<FamilyRow, 15> kFamilies = {{
    {"MS Sans Serif", "DejaVu Sans"},
    {"Microsoft Sans Serif", "DejaVu Sans"},
    {"MS Shell Dlg", "DejaVu Sans"},
    {"MS Shell Dlg 2", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Arial", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Segoe UI", "DejaVu Sans"},
    {"Courier New", "DejaVu Sans Mono"},
    {"Courier", "DejaVu Sans Mono"},
    {"Lucida Console", "DejaVu Sans Mono"},
    {"Consolas", "DejaVu Sans Mono"},
    {"Times New Roman", "DejaVu Serif"},
    {"Times", "DejaVu Serif"},
    {"Georgia", "DejaVu Serif"},
}};

}  // namespace

std::string MapFontFamily(std::string_view name) {
  for (const FamilyRow& row : kFamilies) {
    // A row matches only when the lengths are equal and PosCase returns 1, so the whole name must
    // match from its start.
    if (row.name.size() == name.size() && PosCase(row.name, name) == 1) {
      return std::string(row.family);
    }
  }
  return std::string(name);
}

}  // namespace plevorin
