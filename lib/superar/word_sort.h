// Sorting the words of a text as the record table sorts names: natural order, ignoring case,
// equal words in the order they stand.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// The text cut into words at the earliest separator of the list each time (items joined by
// `listSeparator`; with an empty list every word separator character is one), the words sorted
// and joined by `joinSeparator`; empty words vanish. 'b a, 10 9' gives '9,10,a,b' with ",".
[[nodiscard]] std::string SortWords(std::string_view text, std::string_view joinSeparator,
                                    std::string_view separatorList,
                                    std::string_view listSeparator);

}  // namespace plevorin
