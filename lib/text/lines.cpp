#include "lib/text/lines.h"

#include <cstring>

namespace plevorin {
namespace {

// Offset of the first byte of text[at..limit) that is `c`, or `limit`.
std::size_t FindByte(std::string_view text, char c, std::size_t at, std::size_t limit) {
  const void* hit = std::memchr(text.data() + at, c, limit - at);
  return hit == nullptr ? limit
                        : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  // The next line feed is kept until a line passes it: searching for it again from every line
  // would scan the whole rest of a text whose lines end in carriage returns once per line.
  std::size_t nextLineFeed = FindByte(text, '\n', 0, text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    if (nextLineFeed < at) nextLineFeed = FindByte(text, '\n', at, text.size());
    // Two byte searches are far quicker than one search for either byte; the second stops at
    // the line feed, so it scans no further than this line.
    const std::size_t end = FindByte(text, '\r', at, nextLineFeed);
    lines.emplace_back(text.substr(at, end - at));
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  return lines;
}

}  // namespace plevorin
