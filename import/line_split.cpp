/*
 * Splits text at "\n", "\r\n" or a lone "\r", without the break characters. Empty lines between
 * breaks are kept, but a trailing break adds no empty line.
 */
#include "import/line_split.h"

namespace plevorin {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(at, end - at));
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  return lines;
}

}  // namespace plevorin
