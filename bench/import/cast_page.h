// Cast-list pages of any length in the legacy layout, for the import benchmarks: section title
// cells, person rows with "..." cells and role cells, photo cells, aliases, double roles and
// remarks, about 146 bytes per person row (30,000 rows make 4.4 MB).
#pragma once

#include <cstdint>
#include <string>

namespace plevorin {

// A page with `personRows` rows that name a credited person, one row per line. The first rows
// are crew sections; the cast section holds the rest.
[[nodiscard]] std::string MakeCastPage(std::int32_t personRows);

}  // namespace plevorin
