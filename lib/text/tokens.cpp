/*
 * Cuts tokens off the front of a string variable. A search finds the separator's 1-based position,
 * 0 when absent, and CutAt splits there, returning the token and erasing it together with the
 * separator from the variable. The variants differ only in how that position is found: a plain or
 * case-folded substring search, a byte set, the earliest item of a list, or a search that passes
 * over quoted stretches.
 */
#include "lib/text/tokens.h"

#include <algorithm>

#include "lib/text/list_items.h"
#include "lib/text/needle.h"
#include "lib/text/number_parse.h"
#include "lib/text/pos_info.h"
#include "lib/text/search.h"

namespace plevorin {
namespace {

// Takes the text before `position` (1-based; 0 = none) as the token and keeps what follows the
// `skipped` bytes from there.
std::string CutAt(std::string& text, std::int32_t position, std::size_t skipped) {
  // Position 0 moves the whole text out as the token; the clear after the move leaves the variable
  // in a defined empty state.
  if (position == 0) {
    std::string token = std::move(text);
    text.clear();
    return token;
  }
  // E.g. text "ab,cd", position 3, skipped 1: at = 2, the token is "ab", and erasing 3 bytes
  // leaves "cd".
  const auto at = static_cast<std::size_t>(position - 1);
  std::string token = text.substr(0, at);
  text.erase(0, at + skipped);
  return token;
}

}  // namespace

std::string CutFirst(std::string& text, std::string_view separator, bool caseSensitive) {
  return CutAt(text, PosCase(separator, text, caseSensitive), separator.size());
}

std::string CutFirstComma(std::string& text) { return CutFirst(text, ",", true); }

std::string FirstToken(std::string_view text, std::string_view separator, bool caseSensitive) {
  const std::int32_t position = PosCase(separator, text, caseSensitive);
  return std::string(position == 0 ? text : text.substr(0, static_cast<std::size_t>(position - 1)));
}

std::int32_t CutFirstInt(std::string& text, std::string_view separator) {
  return IntOfText(CutFirst(text, separator));
}

std::int32_t CutFirstNonEmptyNumber(std::string& text) {
  std::string token;
  // With ",,7,8" two empty tokens are cut before "7", leaving "8"; if the text runs out first, the
  // last empty token is what gets read.
  do {
    token = CutFirstComma(text);
  } while (token.empty() && !text.empty());
  return IntOfTextLenient(token);
}

std::string CutAtCharSet(std::string& text, const CharSet& set, char& delimiter) {
  const auto it = std::find_if(text.begin(), text.end(), [&](char c) { return set.Contains(c); });
  if (it == text.end()) {
    delimiter = '\0';
    return CutAt(text, 0, 0);
  }
  delimiter = *it;
  // The iterator offset is 0-based, so +1 makes CutAt's 1-based position; the single delimiter
  // byte is skipped.
  return CutAt(text, static_cast<std::int32_t>(it - text.begin()) + 1, 1);
}

StringAndCountT EarliestOfList(std::string_view text, std::string_view separatorList,
                               std::string_view listSeparator, bool caseSensitive) {
  StringAndCountT earliest;
  ForEachListItem(separatorList, listSeparator, [&](std::string_view item) {
    if (item.empty()) return false;
    // Only an occurrence that starts before the best one so far can win, so the search stops
    // where such an occurrence would have to end.
    std::string_view searched = text;
    if (earliest.count > 0) {
      // Keeps only bytes in which this item could start before the best offset: best count 5
      // (offset 4) and item "ab" give 4 + 2 - 1 = 5 bytes, so "ab" can start at offset 3 at most.
      // An equal start is excluded, which lets the item listed first win ties.
      searched = text.substr(0, static_cast<std::size_t>(earliest.count - 1) + item.size() - 1);
    }
    const std::size_t at = Needle(item, CaseOf(caseSensitive)).FindIn(searched);
    if (at != Needle::npos) earliest = {std::string(item), static_cast<std::int32_t>(at + 1)};
    return false;
  });
  return earliest;
}

std::string CutAtFirstOfList(std::string& text, std::string_view separatorList,
                             std::string_view listSeparator) {
  const StringAndCountT earliest = EarliestOfList(text, separatorList, listSeparator);
  // The matched item's own length is skipped, so the separator found is removed along with the
  // token.
  return CutAt(text, earliest.count, earliest.text.size());
}

std::string CutFirstOutsideQuotes(std::string& text, char separator, std::string_view quoteOpen,
                                  std::string_view quoteClose) {
  PosInfoT info;
  PosInfoInit(info);
  // With skipQuoted set, the one-byte separator is searched outside the stretches between
  // quoteOpen and quoteClose.
  info.skipQuoted = true;
  info.quoteOpen = quoteOpen;
  info.quoteClose = quoteClose;
  const std::int32_t position = PosInfoFind(info, std::string_view(&separator, 1), text);
  return CutAt(text, position, 1);
}

}  // namespace plevorin
