/*
 * Reads digits and digit runs from text by 1-based byte position, splits a text by a bit mask, and
 * turns digits into characters. DigitAt underlies CharDigit and NextDigit. NextDigit moves a
 * position held by the caller and resets it to 1 at the end, so a loop can start over. DigitRunAt
 * and FirstNumber use the stricter '0'..'9' test and also advance the caller's position.
 */
#include "lib/support/digits.h"

#include <cstddef>

namespace plevorin {
namespace {

// Unlike DigitAt, only '0'..'9' count. Positions outside 1..size give false, which stops the
// scanning loops at the end of the text.
bool IsDecimalDigitAt(std::string_view text, std::int32_t position) {
  if (position < 1 || static_cast<std::size_t>(position) > text.size()) return false;
  const char c = text[static_cast<std::size_t>(position) - 1];
  return c >= '0' && c <= '9';
}

std::int32_t Length(std::string_view text) {
  return static_cast<std::int32_t>(text.size());
}

}  // namespace

std::int32_t DigitAt(std::string_view text, std::int32_t position) {
  if (position < 1 || position > Length(text)) return -1;
  const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(position) - 1]);
  // Only bytes below '0' give -1. The unsigned cast makes bytes above 127 positive too; 'A' (65)
  // gives 17.
  return byte < '0' ? -1 : byte - '0';
}

char DigitChar(std::int32_t n) {
  return static_cast<char>('0' + n);
}

std::int32_t CharDigit(char c) {
  return DigitAt(std::string_view(&c, 1), 1);
}

bool NextDigit(std::string_view text, std::int32_t& position, std::int32_t& value) {
  // The skip below rejects only what DigitAt rejects, so letters count as hits: in "x7" from
  // position 1 it returns 72 for 'x'.
  if (position < 1) position = 1;
  while (position <= Length(text) && DigitAt(text, position) == -1) ++position;
  if (position > Length(text)) {
    position = 1;
    return false;
  }
  value = DigitAt(text, position);
  ++position;
  return true;
}

std::int64_t PowerOfTwo(std::int32_t n) {
  if (n < 0 || n > 62) return 0;
  return std::int64_t{1} << n;
}

void SplitByMask(std::string_view text, std::uint16_t mask, std::string& kept, std::string& moved) {
  kept.clear();
  moved.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[text.size() - 1 - i];
    // Bit i picks byte i from the end, and inserting at the front keeps the text's order. For
    // "abc" with mask 0b101, kept is "ac" and moved is "b".
    if (i < 16 && ((mask >> i) & 1U) != 0) {
      kept.insert(kept.begin(), c);
    } else {
      moved += c;
    }
  }
}

std::string DigitRunAt(std::string_view text, std::int32_t& position) {
  // When no run starts here, the position stays unchanged.
  const std::int32_t start = position;
  while (IsDecimalDigitAt(text, position)) ++position;
  if (position == start) return "";
  return std::string(
      text.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(position - start)));
}

std::string FirstNumber(std::string_view text, std::int32_t& position) {
  // Positions below 1 are raised to 1 first; the loop below then skips every non-digit byte.
  if (position < 1) position = 1;
  while (position <= Length(text) && !IsDecimalDigitAt(text, position)) ++position;
  std::string run = DigitRunAt(text, position);
  if (run.empty()) return run;
  const std::size_t firstSignificant = run.find_first_not_of('0');
  // "007" gives "7" and "000" gives "0".
  if (firstSignificant == std::string::npos) return "0";
  return run.substr(firstSignificant);
}

}  // namespace plevorin
