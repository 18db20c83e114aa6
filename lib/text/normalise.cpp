#include "lib/text/normalise.h"

#include "lib/text/replace.h"

namespace plevorin {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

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

std::string TrimBlanks(std::string_view text) { return std::string(TrimLeft(TrimRight(text))); }

std::string DecodeQuoteEntities(std::string_view text) {
  std::string decoded(text);
  if (decoded.find('&') == std::string::npos) return decoded;
  for (const auto& [entity, quote] : {std::pair{"&#034;", "\""}, std::pair{"&#34;", "\""},
                                      std::pair{"&quot;", "\""}, std::pair{"&#039;", "'"},
                                      std::pair{"&#39;", "'"}, std::pair{"&apos;", "'"}}) {
    decoded = ReplaceAll(entity, quote, decoded);
  }
  return decoded;
}

std::string NbspTrim(std::string_view text) {
  constexpr std::string_view kNbsp = "&nbsp;";
  ReplaceT replace;
  ReplaceInit(replace);
  replace.anchor = 1;
  std::string trimmed = ReplaceRun(replace, kNbsp, " ", text);
  replace.anchor = 2;
  trimmed = ReplaceRun(replace, kNbsp, " ", trimmed);
  return TrimBlanks(trimmed);
}

}  // namespace plevorin
