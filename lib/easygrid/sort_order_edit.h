// Editing a sort-order text from a click on a column header: the clicked column's sort key
// either replaces the order (a second click reverses it) or joins it as a further key (a
// second click reverses that key).
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

enum class SortKeyEdit {
  Add,      // the key joins the order behind the others, or reverses where it already is
  Replace,  // the key alone; reversed when the order is the key alone already
};

// The sort order `order` (keys joined by `separator`, each optionally preceded by "-" for
// descending) with `key` added or put in place. The key counts as present only as a whole key
// of the order, with or without its "-" (case-sensitive), so "castle" or "co-cast" never count
// as "cast"; with an empty separator the first occurrence anywhere counts.
[[nodiscard]] std::string EditSortOrder(std::string_view order, std::string_view separator,
                                        std::string_view key, SortKeyEdit mode);

}  // namespace plevorin
