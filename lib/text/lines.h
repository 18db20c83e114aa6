// Splitting a text into lines: a line ends at a carriage return, a line feed or the pair of
// both, and the breaks are not kept. The clipboard capture, the converter and the memo's line
// list all split text this way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plevorin {

// "a\r\nb\nc\rd" gives "a", "b", "c", "d". A break that ends the text opens no further line, so
// "" gives no line and "a\n\n" gives "a" and "". "\n\r" is two breaks (only "\r\n" pairs).
// Time is linear in the size of the text for every mix of breaks.
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view text);

}  // namespace plevorin
