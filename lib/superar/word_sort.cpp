#include "lib/superar/word_sort.h"

#include "lib/superar/array_of_files.h"
#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"
#include "lib/text/char_classes.h"
#include "lib/text/text_pieces.h"
#include "lib/text/tokens.h"

namespace plevorin {

std::string SortWords(std::string_view text, std::string_view joinSeparator,
                      std::string_view separatorList, std::string_view listSeparator) {
  const std::string separators = separatorList.empty()
                                     ? SetToText(WordSeparators(), listSeparator)
                                     : std::string(separatorList);
  ArrayOfFiles words;
  ResetTable(words, 0);
  std::string rest(text);
  while (!rest.empty()) {
    AppendRecordText(words, CutAtFirstOfList(rest, separators, listSeparator), 0);
  }
  words.naturalCompare = true;
  SetSortOrderAndSort(words, "alphabetical");
  std::string joined;
  for (std::int32_t r = 1; r <= words.count; ++r) {
    const std::string word = GetFirstFieldText(words, r);
    if (word.empty()) continue;
    if (!joined.empty()) joined.append(joinSeparator);
    joined.append(word);
  }
  return joined;
}

}  // namespace plevorin
