#include "lib/text/find_between.h"

#include <optional>
#include <string>

#include "lib/text/case.h"
#include "lib/text/needle.h"
#include "lib/text/pos_info.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = Needle::npos;

struct Span {
  std::size_t start = 0;  // offset of the start tag
  std::size_t end = 0;    // offset just past the end tag
};

std::optional<Span> SimplePairing(std::string_view text, const Needle& start,
                                   const Needle& end) {
  const std::size_t s = start.FindIn(text);
  if (s == npos) return std::nullopt;
  const std::size_t e = end.FindIn(text, s + start.size());
  if (e == npos) return std::nullopt;
  return Span{s, e + end.size()};
}

std::optional<Span> NestedPairing(std::string_view text, const Needle& start,
                                   const Needle& end) {
  const std::size_t s = start.FindIn(text);
  if (s == npos) return std::nullopt;
  int depth = 1;
  std::size_t scan = s + start.size();
  std::size_t lastEnd = npos;
  // The next start and end tag are kept while they still lie at or after the scan position,
  // so the text is searched once for each kind of tag.
  std::size_t nextStart = start.FindIn(text, scan);
  std::size_t nextEnd = end.FindIn(text, scan);
  while (nextEnd != npos) {
    if (nextStart != npos && nextStart < nextEnd) {
      ++depth;
      scan = nextStart + start.size();
    } else {
      lastEnd = nextEnd;
      if (--depth == 0) break;
      scan = nextEnd + end.size();
    }
    if (nextStart != npos && nextStart < scan) nextStart = start.FindIn(text, scan);
    if (nextEnd < scan) nextEnd = end.FindIn(text, scan);
  }
  if (lastEnd == npos) return std::nullopt;
  return Span{s, lastEnd + end.size()};
}

std::optional<Span> WidestPairing(std::string_view text, const Needle& start,
                                   std::string_view endTag) {
  const std::size_t s = start.FindIn(text);
  if (s == npos) return std::nullopt;
  const std::size_t after = s + start.size();
  const Needle end(endTag, endTag.size() == 1);
  const std::size_t e = end.FindLastIn(text.substr(after));
  if (e == npos) return std::nullopt;
  return Span{s, after + e + end.size()};
}

// Offset of the last start tag that lies wholly in text[from, limit), counting occurrences
// without overlap; npos when none.
std::size_t LastStartBefore(std::string_view text, const Needle& start, std::size_t from,
                            std::size_t limit) {
  const std::string_view prefix = text.substr(0, limit);
  std::size_t last = npos;
  for (std::size_t at = start.FindIn(prefix, from); at != npos;
       at = start.FindIn(prefix, at + start.size())) {
    last = at;
  }
  return last;
}

std::optional<Span> InnermostPairing(std::string_view text, const Needle& start,
                                      const Needle& end, bool tagsHoldSpace) {
  // An end tag without a start tag before it is blanked out together with everything before
  // it, and the search starts again. Tags without spaces cannot match inside the blanked part,
  // so searching from its end is the same; tags with spaces need the blanked copy itself.
  std::string blanked;
  std::string_view searched = text;
  if (tagsHoldSpace) {
    blanked = text;
    searched = blanked;
  }
  std::size_t from = 0;
  while (true) {
    const std::size_t e = end.FindIn(searched, tagsHoldSpace ? 0 : from);
    if (e == npos) return std::nullopt;
    const std::size_t s = LastStartBefore(searched, start, tagsHoldSpace ? 0 : from, e);
    if (s != npos) return Span{s, e + end.size()};
    from = e + end.size();
    if (tagsHoldSpace) {
      blanked.replace(0, from, from, ' ');
      searched = blanked;
    }
  }
}

}  // namespace

bool FindBetween(std::string_view startTag, std::string_view endTag, std::string_view text,
                 int mode, std::int32_t& position, std::int32_t& length) {
  position = 0;
  length = 0;
  if (endTag == kSameAsStart) endTag = startTag;
  const bool exactCase = (mode & between::kExactCase) != 0;
  const Needle start(startTag, exactCase);
  const Needle end(endTag, exactCase);

  const bool innermost = (mode & between::kInnermost) != 0;
  const bool widest = (mode & between::kWidest) != 0;
  std::optional<Span> span;
  // Folding keeps the length of a text, so tags of different lengths never fold alike.
  if ((mode & between::kSimple) != 0 ||
      (innermost && (widest || (startTag.size() == endTag.size() &&
                                LowerCaseText(startTag) == LowerCaseText(endTag))))) {
    span = SimplePairing(text, start, end);
  } else if (widest) {
    span = WidestPairing(text, start, endTag);
  } else if (innermost) {
    const bool tagsHoldSpace = startTag.find(' ') != std::string_view::npos ||
                               endTag.find(' ') != std::string_view::npos;
    span = InnermostPairing(text, start, end, tagsHoldSpace);
  } else {
    span = NestedPairing(text, start, end);
  }
  if (!span) return false;

  position = static_cast<std::int32_t>(span->start + 1);
  length = static_cast<std::int32_t>(span->end - span->start);
  if ((mode & between::kInner) != 0) {
    position += static_cast<std::int32_t>(startTag.size());
    length -= static_cast<std::int32_t>(startTag.size() + endTag.size());
  }
  return true;
}

}  // namespace plevorin
