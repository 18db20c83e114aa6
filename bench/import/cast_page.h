// Cast-list pages of any length for the import benchmarks, in three of the site's layouts.
// The classic one: section title cells, person rows with "..." cells and role cells, photo
// cells, aliases, double roles and remarks, about 146 bytes per person row (30,000 rows make
// 4.4 MB). The full-credits page and the list page carry the same persons in the markup of
// those layouts, line breaks, photo cells, character links and episode counts included.
#pragma once

#include <cstdint>
#include <string>

namespace plevorin {

// A page with `personRows` rows that name a credited person, one row per line. The first rows
// are crew sections; the cast section holds the rest.
[[nodiscard]] std::string MakeCastPage(std::int32_t personRows);

// The same persons as a saved full-credits page: "h4" headings over credit tables, then the
// cast table.
[[nodiscard]] std::string MakeFullCreditsPage(std::int32_t personRows);

// The same persons as a saved list page: titled sections of list items.
[[nodiscard]] std::string MakeListPage(std::int32_t personRows);

}  // namespace plevorin
