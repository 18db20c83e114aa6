#include "lib/text/normalise.h"

#include "lib/text/replace.h"

namespace plevorin {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

struct QuoteEntity {
  std::string_view text;
  char quote;
};

// Each entity holds one "&", its first byte, and none is the start of another, so no two
// matches overlap and a decoded quote never forms a new match.
constexpr QuoteEntity kQuoteEntities[] = {{"&#034;", '"'},  {"&#34;", '"'},  {"&quot;", '"'},
                                          {"&#039;", '\''}, {"&#39;", '\''}, {"&apos;", '\''}};

// The entity that starts at text[at], or nullptr.
const QuoteEntity* QuoteEntityAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  for (const QuoteEntity& entity : kQuoteEntities) {
    if (rest.starts_with(entity.text)) return &entity;
  }
  return nullptr;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace

std::string TrimSpaces(std::string_view text, int flags) {
  if ((flags & trim::kRight) != 0) text = TrimRight(text);
  if ((flags & trim::kLeft) != 0) text = TrimLeft(text);
  if ((flags & trim::kCollapse) != 0) return ReplaceAll("  ", " ", text);
  return std::string(text);
}

std::string_view TrimBlanksView(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string TrimBlanks(std::string_view text) { return std::string(TrimBlanksView(text)); }

std::string_view TrimBlanksAndNoBreakSpacesView(std::string_view text) {
  while (true) {
    text = TrimBlanksView(text);
    if (text.starts_with(kNoBreakSpaceUtf8)) {
      text.remove_prefix(kNoBreakSpaceUtf8.size());
    } else if (text.ends_with(kNoBreakSpaceUtf8)) {
      text.remove_suffix(kNoBreakSpaceUtf8.size());
    } else {
      return text;
    }
  }
}

std::string DecodeQuoteEntities(std::string_view text) {
  // The entities never overlap, so one pass from left to right gives what replacing each
  // entity in turn everywhere gives.
  std::string decoded;
  decoded.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
    const QuoteEntity* entity = QuoteEntityAt(text, at);
    if (entity == nullptr) continue;
    decoded.append(text.substr(copied, at - copied));
    decoded += entity->quote;
    copied = at + entity->text.size();
    at = copied - 1;
  }
  decoded.append(text.substr(copied));
  return decoded;
}

bool HasQuoteEntity(std::string_view text) {
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
    if (QuoteEntityAt(text, at) != nullptr) return true;
  }
  return false;
}

std::string NbspTrim(std::string_view text) {
  // What the anchored replacements do: the one at the start replaces a leading entity, the one
  // at the end looks at the first entity left and replaces it only when it ends the text.
  constexpr std::string_view kNbsp = "&nbsp;";
  std::string trimmed(text);
  if (trimmed.starts_with(kNbsp)) trimmed.replace(0, kNbsp.size(), " ");
  const std::size_t first = trimmed.find(kNbsp);
  if (first != std::string::npos && first + kNbsp.size() == trimmed.size()) {
    trimmed.replace(first, kNbsp.size(), " ");
  }
  return TrimBlanks(trimmed);
}

}  // namespace plevorin
