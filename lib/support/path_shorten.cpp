#include "lib/support/path_shorten.h"

#include <algorithm>

#include "lib/support/path_text.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

// The start of the character that `index` falls into; `index` itself when a character (or an
// invalid byte) starts there or it is the end of the text.
std::size_t CharStart(std::string_view text, std::size_t index) {
  for (std::size_t back = 1; back <= 3 && back <= index && index < text.size(); ++back) {
    const std::size_t start = index - back;
    const Utf8Char c = DecodeUtf8(text, start);
    if (c.valid && start + static_cast<std::size_t>(c.length) > index) return start;
  }
  return index;
}

// The first character boundary at or after `index`.
std::size_t CharEnd(std::string_view text, std::size_t index) {
  const std::size_t start = CharStart(text, index);
  if (start == index) return index;
  return start + static_cast<std::size_t>(DecodeUtf8(text, start).length);
}

// The first n bytes, less the part of a character that would be cut.
void CutTo(std::string& text, std::int64_t n) {
  const auto limit = static_cast<std::size_t>(std::clamp<std::int64_t>(n, 0, std::ssize(text)));
  text.resize(CharStart(text, limit));
}

}  // namespace

std::string ShortenPath(std::string_view text, std::int32_t maxLen, std::string_view mark) {
  std::string result(text);
  const std::int64_t length = std::ssize(text);
  if (length > maxLen) {
    const std::int64_t markLength = std::ssize(mark);
    const auto prefixLength =
        static_cast<std::size_t>(std::clamp<std::int64_t>(std::int64_t{maxLen} - 2, 0, length));
    const std::size_t rootEnd =
        CharStart(text, static_cast<std::size_t>(PathRootEnd(text.substr(0, prefixLength)) - 1));
    const auto dropped = static_cast<std::size_t>(std::min<std::int64_t>(
        length - maxLen + markLength, length - static_cast<std::int64_t>(rootEnd)));
    result.erase(rootEnd, CharEnd(text, rootEnd + dropped) - rootEnd);
    CutTo(result, std::int64_t{maxLen} - markLength);
    result.insert(std::min(rootEnd, result.size()), mark);
  }
  CutTo(result, maxLen);
  return result;
}

}  // namespace plevorin
