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
  std::size_t at = 0;
  while (at < text.size()) {
    // Two byte searches are far quicker than one search for either byte.
    std::size_t end = FindByte(text, '\n', at, text.size());
    end = FindByte(text, '\r', at, end);
    lines.emplace_back(text.substr(at, end - at));
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  return lines;
}

}  // namespace plevorin
