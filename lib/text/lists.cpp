/*
 * Finds, indexes, counts and removes items of a separated list. Every operation walks the items
 * through ForEachListItem and compares them after FoldCase, which lowers both sides unless case
 * counts.
 */
#include "lib/text/lists.h"

#include "lib/text/case.h"
#include "lib/text/list_items.h"
#include "lib/text/search.h"

namespace plevorin {
namespace {

// Returns the first matching item as spelled in the list, so an empty result means either no match
// or a matching empty item.
std::string FindItem(std::string_view key, std::string_view list, std::string_view separator,
                     bool caseSensitive) {
  const std::string foldedKey = FoldCase(key, caseSensitive);
  std::string found;
  ForEachListItem(list, separator, [&](std::string_view item) {
    if (FoldCase(item, caseSensitive) != foldedKey) return false;
    found = item;
    return true;
  });
  return found;
}

}  // namespace

std::string FindListItem(std::string_view key, std::string_view list, std::string_view separator,
                         bool caseSensitive) {
  if (separator.empty() || key.find(separator) == std::string_view::npos) {
    return FindItem(key, list, separator, caseSensitive);
  }
  std::string found;
  // Empty key items are skipped, and the key item is returned folded rather than as the list
  // spells it.
  ForEachListItem(key, separator, [&](std::string_view keyItem) {
    if (keyItem.empty() || FindItem(keyItem, list, separator, caseSensitive).empty()) return false;
    found = FoldCase(keyItem, caseSensitive);
    return true;
  });
  return found;
}

std::int32_t ListIndexOf(std::string_view item, std::string_view list, std::string_view separator,
                         bool caseSensitive) {
  if (item.empty() || list.empty() || separator.empty()) return 0;
  const std::string foldedItem = FoldCase(item, caseSensitive);
  // Empty items are counted too, so "b" in "a,,b" is at index 3.
  std::int32_t index = 0;
  std::int32_t found = 0;
  ForEachListItem(list, separator, [&](std::string_view candidate) {
    ++index;
    if (FoldCase(candidate, caseSensitive) != foldedItem) return false;
    found = index;
    return true;
  });
  return found;
}

std::int32_t FieldCount(std::string_view text, std::string_view separator) {
  // Example: "a,b,c" with "," holds two separators, so it has 3 fields.
  return text.empty() ? 0 : CountOf(separator, text) + 1;
}

std::string RemoveListItem(std::string_view item, std::string_view list,
                           std::string_view separator, bool caseSensitive) {
  const std::string foldedItem = FoldCase(item, caseSensitive);
  std::string kept;
  ForEachListItem(list, separator, [&](std::string_view candidate) {
    if (!candidate.empty() && FoldCase(candidate, caseSensitive) != foldedItem) {
      if (!kept.empty()) kept.append(separator);
      kept.append(candidate);
    }
    // Returning false visits every item. The separator goes only between kept items, so removing
    // "b" from "a,,B,c" while ignoring case gives "a,c".
    return false;
  });
  return kept;
}

}  // namespace plevorin
