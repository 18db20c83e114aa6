#include "lib/text/lowered_stretch.h"

#include <algorithm>

#include "lib/text/case.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

// Where the character holding the byte at `at` starts, as LowerCaseText walks a text: a
// well-formed sequence from its lead byte, any other byte alone.
std::size_t CharacterStartOf(std::string_view text, std::size_t at) {
  for (std::size_t back = 0; back <= 3 && back <= at; ++back) {
    const std::size_t lead = at - back;
    if (IsContinuationByte(text[lead])) continue;
    const Utf8Char ch = DecodeUtf8(text, lead);
    return ch.valid && static_cast<std::size_t>(ch.length) > back ? lead : at;
  }
  return at;
}

// The first character start at or after `at`, or the text's end.
std::size_t CharacterBoundaryFrom(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  const std::size_t start = CharacterStartOf(text, at);
  return start == at ? at : start + static_cast<std::size_t>(DecodeUtf8(text, start).length);
}

// LowerCaseText(text) between character starts `begin` and `end` is the lowered stretch alone.
std::string LoweredStretch(std::string_view text, std::size_t begin, std::size_t end) {
  return LowerCaseText(text.substr(begin, end - begin));
}

}  // namespace

std::size_t FindInLoweredText(std::string_view text, std::string_view loweredSub,
                              std::size_t from) {
  constexpr std::size_t kFirstStretch = 64;
  std::size_t stretch = loweredSub.size() + kFirstStretch;
  while (from < text.size() && text.size() - from >= loweredSub.size()) {
    const std::size_t begin = CharacterStartOf(text, from);
    const std::size_t end = CharacterBoundaryFrom(text, std::min(text.size(), from + stretch));
    const std::size_t found = LoweredStretch(text, begin, end).find(loweredSub, from - begin);
    if (found != std::string::npos) return begin + found;
    if (end == text.size()) break;
    // A match that starts here would reach past the stretch; the next one holds it whole.
    from = end - loweredSub.size() + 1;
    stretch *= 2;
  }
  return std::string_view::npos;
}

bool LoweredTextMatchesAt(std::string_view text, std::string_view loweredSub, std::size_t offset) {
  const std::size_t begin = CharacterStartOf(text, offset);
  const std::size_t end = CharacterBoundaryFrom(text, offset + loweredSub.size());
  return LoweredStretch(text, begin, end).compare(offset - begin, loweredSub.size(), loweredSub) ==
         0;
}

}  // namespace plevorin
