/*
 * Turns a text into a single loggable line: it is cut on a character boundary when it is too long,
 * control bytes and backslashes are escaped, and the full length is appended when cut.
 */
#include "lib/text/message_text.h"

#include <cstdio>

namespace plevorin {

std::string ShownText(std::string_view text, std::size_t maxBytes) {
  std::string_view shown = text;
  if (text.size() > maxBytes) {
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    shown = text.substr(0, cut);
  }
  std::string out;
  out.reserve(shown.size() + 32);
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace plevorin
