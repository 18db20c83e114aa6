#include "lib/superar/word_sort.h"

#include <algorithm>
#include <vector>

#include "lib/superar/sort.h"
#include "lib/text/char_classes.h"
#include "lib/text/tokens.h"

namespace plevorin {

std::string SortWords(std::string_view text, std::string_view joinSeparator,
                      std::string_view separatorList, std::string_view listSeparator) {
  std::vector<std::string> words;
  if (separatorList.empty()) {
    // Every separator is one byte, so the earliest of them is the first separator byte.
    const CharSet& separators = WordSeparators();
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (!separators.Contains(text[at])) continue;
      words.emplace_back(text.substr(start, at - start));
      start = at + 1;
    }
    if (start < text.size()) words.emplace_back(text.substr(start));
  } else {
    std::string rest(text);
    while (!rest.empty()) words.push_back(CutAtFirstOfList(rest, separatorList, listSeparator));
  }
  // What a record table sorted by "alphabetical" with natural order does: natural order
  // ignoring case, equal words in the order they stand (the original number decides). A
  // table of its own would cost far more than the words, and computed fields sort words
  // for every record.
  std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
    return CompareNatural(a, b, false) == kTextBefore;
  });
  std::string joined;
  for (const std::string& word : words) {
    if (word.empty()) continue;
    if (!joined.empty()) joined.append(joinSeparator);
    joined.append(word);
  }
  return joined;
}

}  // namespace plevorin
