/*
 * Decodes one HTML character reference at a given offset. A numeric reference is parsed digit by
 * digit. A named one is found by binary search in a table sorted by name at compile time, so its
 * rows can be written in code-point order. Both paths return the code point and the byte length
 * from the "&" through the ";", or nullopt when no complete reference starts there.
 */
#include "lib/text/html_entities.h"

#include <algorithm>
#include <array>

#include "lib/text/windows1252.h"

namespace plevorin {
namespace {

struct NamedReference {
  std::string_view name;
  char32_t codePoint;
};

constexpr char32_t kReplacement = 0xFFFD;
// Bounds the search for the closing ";" in CharacterReferenceAt, so a longer name is never
// matched.
constexpr std::size_t kLongestName = 6;  // "hellip", "Ntilde" ...

constexpr auto kNamedReferences = [] {
  std::array<NamedReference, 139> names = {{
      {"quot", 34},     {"amp", 38},      {"apos", 39},     {"lt", 60},       {"gt", 62},
      {"nbsp", 160},    {"iexcl", 161},   {"cent", 162},    {"pound", 163},   {"curren", 164},
      {"yen", 165},     {"brvbar", 166},  {"sect", 167},    {"uml", 168},     {"copy", 169},
      {"ordf", 170},    {"laquo", 171},   {"not", 172},     {"shy", 173},     {"reg", 174},
      {"macr", 175},    {"deg", 176},     {"plusmn", 177},  {"sup2", 178},    {"sup3", 179},
      {"acute", 180},   {"micro", 181},   {"para", 182},    {"middot", 183},  {"cedil", 184},
      {"sup1", 185},    {"ordm", 186},    {"raquo", 187},   {"frac14", 188},  {"frac12", 189},
      {"frac34", 190},  {"iquest", 191},  {"Agrave", 192},  {"Aacute", 193},  {"Acirc", 194},
      {"Atilde", 195},  {"Auml", 196},    {"Aring", 197},   {"AElig", 198},   {"Ccedil", 199},
      {"Egrave", 200},  {"Eacute", 201},  {"Ecirc", 202},   {"Euml", 203},    {"Igrave", 204},
      {"Iacute", 205},  {"Icirc", 206},   {"Iuml", 207},    {"ETH", 208},     {"Ntilde", 209},
      {"Ograve", 210},  {"Oacute", 211},  {"Ocirc", 212},   {"Otilde", 213},  {"Ouml", 214},
      {"times", 215},   {"Oslash", 216},  {"Ugrave", 217},  {"Uacute", 218},  {"Ucirc", 219},
      {"Uuml", 220},    {"Yacute", 221},  {"THORN", 222},   {"szlig", 223},   {"agrave", 224},
      {"aacute", 225},  {"acirc", 226},   {"atilde", 227},  {"auml", 228},    {"aring", 229},
      {"aelig", 230},   {"ccedil", 231},  {"egrave", 232},  {"eacute", 233},  {"ecirc", 234},
      {"euml", 235},    {"igrave", 236},  {"iacute", 237},  {"icirc", 238},   {"iuml", 239},
      {"eth", 240},     {"ntilde", 241},  {"ograve", 242},  {"oacute", 243},  {"ocirc", 244},
      {"otilde", 245},  {"ouml", 246},    {"divide", 247},  {"oslash", 248},  {"ugrave", 249},
      {"uacute", 250},  {"ucirc", 251},   {"uuml", 252},    {"yacute", 253},  {"thorn", 254},
      {"yuml", 255},    {"OElig", 338},   {"oelig", 339},   {"Scaron", 352},  {"scaron", 353},
      {"Yuml", 376},    {"fnof", 402},    {"circ", 710},    {"tilde", 732},   {"ensp", 8194},
      {"emsp", 8195},   {"thinsp", 8201}, {"zwnj", 8204},   {"zwj", 8205},    {"lrm", 8206},
      {"rlm", 8207},    {"ndash", 8211},  {"mdash", 8212},  {"lsquo", 8216},  {"rsquo", 8217},
      {"sbquo", 8218},  {"ldquo", 8220},  {"rdquo", 8221},  {"bdquo", 8222},  {"dagger", 8224},
      {"Dagger", 8225}, {"bull", 8226},   {"hellip", 8230}, {"permil", 8240}, {"prime", 8242},
      {"Prime", 8243},  {"lsaquo", 8249}, {"rsaquo", 8250}, {"oline", 8254},  {"frasl", 8260},
      {"euro", 8364},   {"trade", 8482},  {"larr", 8592},   {"rarr", 8594},
  }};
  // std::sort is constexpr since C++20, so the order that std::lower_bound needs is fixed at
  // compile time.
  std::sort(names.begin(), names.end(),
            [](const NamedReference& a, const NamedReference& b) { return a.name < b.name; });
  return names;
}();

bool IsDigit(char c, int base) {
  if (c >= '0' && c <= '9') return true;
  return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Reached for letters only after IsDigit has accepted them as hex: OR-ing 0x20 lowers "A".."F",
  // so "E" becomes "e" and gives 14.
  return (c | 0x20) - 'a' + 10;
}

// "&#233;" or "&#xE9;" from the "#" on.
std::optional<CharacterReference> NumericReference(std::string_view rest) {
  std::size_t i = 1;
  int base = 10;
  // Example "&#xE9;": rest is "#xE9;", the "x" sets base 16, "E" and "9" give 14*16+9 = 233, and
  // the ";" sits at index 4, so the length is 6.
  if (i < rest.size() && (rest[i] == 'x' || rest[i] == 'X')) {
    base = 16;
    ++i;
  }
  const std::size_t digits = i;
  char32_t value = 0;
  for (; i < rest.size() && IsDigit(rest[i], base); ++i) {
    // Past the last code point the value only needs to stay out of range.
    if (value <= 0x10FFFF) value = value * static_cast<char32_t>(base) + DigitValue(rest[i]);
  }
  // No digits, a text that ends inside the digits, or any byte other than ";" after them means no
  // reference.
  if (i == digits || i >= rest.size() || rest[i] != ';') return std::nullopt;
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    value = kReplacement;
  } else if (value < 0x100) {
    // Values below 0x100 go through Windows1252CodePoint, the step that gives 128..159 their
    // windows-1252 characters.
    value = Windows1252CodePoint(static_cast<unsigned char>(value));
  }
  return CharacterReference{value, i + 2};  // the "&" and the ";"
}

}  // namespace

std::optional<CharacterReference> CharacterReferenceAt(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != '&') return std::nullopt;
  const std::string_view rest = text.substr(at + 1);
  if (rest.starts_with('#')) return NumericReference(rest);
  // Only the first seven bytes are searched, room for a six-byte name and its ";"; "&;" and a name
  // with no ";" in reach give nullopt.
  const std::size_t semicolon = rest.substr(0, kLongestName + 1).find(';');
  if (semicolon == std::string_view::npos || semicolon == 0) return std::nullopt;
  const std::string_view name = rest.substr(0, semicolon);
  const auto found = std::lower_bound(
      kNamedReferences.begin(), kNamedReferences.end(), name,
      [](const NamedReference& entry, std::string_view key) { return entry.name < key; });
  if (found == kNamedReferences.end() || found->name != name) return std::nullopt;
  // The length counts the "&", the name and the ";", so "&amp;" gives 3 + 2 = 5.
  return CharacterReference{found->codePoint, semicolon + 2};
}

}  // namespace plevorin
