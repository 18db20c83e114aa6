/*
 * Escapes "|" everywhere and "!" at line starts, copying any span from an open link mark to the
 * next close mark unchanged.
 */
#include "wiki/cell_text.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kBar = "&#124;";
constexpr std::string_view kExclamation = "&#33;";

}  // namespace

LinkMarks InternalLinkMarks(const LinkTemplates& internalLink) {
  const std::string_view start = internalLink.start;
  // When the template has no "link", find returns npos and the whole start template becomes the
  // open mark.
  return {std::string(start.substr(0, start.find("link"))), internalLink.end};
}

bool MayNeedEscape(std::string_view text) {
  return text.find_first_of("|!") != npos;
}

void AppendCellText(std::string& out, std::string_view text, const LinkMarks& links,
                    bool atLineStart) {
  const bool marked = !links.open.empty() && !links.close.empty();
  // Position of the next open mark; npos when either mark is empty, which turns off link skipping.
  std::size_t linkStart = marked ? text.find(links.open) : npos;
  for (std::size_t i = 0; i < text.size();) {
    if (i == linkStart) {
      const std::size_t close = text.find(links.close, i + links.open.size());
      if (close != npos) {
        const std::size_t end = close + links.close.size();
        out.append(text.substr(i, end - i));
        i = end;
        linkStart = text.find(links.open, i);
        continue;
      }
      // An open mark with no close after it is escaped like plain text, and later opens are not
      // looked for.
      linkStart = npos;
    }
    const char c = text[i];
    // "\r" and "\n" both count as line ends; the first byte uses the caller's atLineStart.
    const bool lineStart = i == 0 ? atLineStart : text[i - 1] == '\n' || text[i - 1] == '\r';
    if (c == '|') {
      out += kBar;
    } else if (c == '!' && lineStart) {
      out += kExclamation;
    } else {
      out += c;
    }
    ++i;
  }
}

}  // namespace plevorin
