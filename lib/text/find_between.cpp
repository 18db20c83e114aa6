/*
 * Finds a tagged span by choosing one pairing rule from the mode bits: TagPair handles the simple
 * and innermost rules, and two local helpers handle nested counting and the last end tag after the
 * first start. Each rule yields a 0-based, end-exclusive TagSpan, which FindBetween turns into the
 * reported 1-based position and length.
 */
#include "lib/text/find_between.h"

#include <optional>

#include "lib/text/case.h"
#include "lib/text/needle.h"
#include "lib/text/pos_info.h"
#include "lib/text/tag_pair.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = Needle::npos;

std::optional<TagSpan> NestedPairing(std::string_view text, const Needle& start,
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
  // Example with "<b>" and "</b>" on "<b><b>x</b>": the second start raises depth to 2 and the
  // only end, at 7, lowers it to 1. No end tag remains, so the span is 0..11, closed at the last
  // end seen.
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
  return TagSpan{s, lastEnd + end.size()};
}

std::optional<TagSpan> WidestPairing(std::string_view text, const Needle& start,
                                     std::string_view endTag) {
  const std::size_t s = start.FindIn(text);
  if (s == npos) return std::nullopt;
  const std::size_t after = s + start.size();
  // The end tag is matched exactly when it is one byte long and ignoring case otherwise, whatever
  // kExactCase says. It is sought only after the start tag, so the two never overlap.
  const Needle end(endTag, endTag.size() == 1 ? Case::Exact : Case::Ignore);
  const std::size_t e = end.FindLastIn(text.substr(after));
  if (e == npos) return std::nullopt;
  return TagSpan{s, after + e + end.size()};
}

}  // namespace

bool FindBetween(std::string_view startTag, std::string_view endTag, std::string_view text,
                 int mode, std::int32_t& position, std::int32_t& length) {
  position = 0;
  length = 0;
  if (endTag == kSameAsStart) endTag = startTag;
  const TagPair tags(startTag, endTag,
                     (mode & between::kExactCase) != 0 ? Case::Exact : Case::Ignore);

  const bool innermost = (mode & between::kInnermost) != 0;
  const bool widest = (mode & between::kWidest) != 0;
  std::optional<TagSpan> span;
  if ((mode & between::kSimple) != 0 ||
      (innermost && (widest || EqualsIgnoringCase(startTag, endTag)))) {
    span = tags.Simple(text);
  } else if (widest) {
    span = WidestPairing(text, tags.StartTag(), endTag);
  } else if (innermost) {
    span = tags.Innermost(text);
  } else {
    span = NestedPairing(text, tags.StartTag(), tags.EndTag());
  }
  if (!span) return false;

  position = static_cast<std::int32_t>(span->start + 1);
  length = static_cast<std::int32_t>(span->end - span->start);
  // Example: "x<b>hi</b>" gives span 1..10, so position 2 and length 9; kInner moves this to
  // position 5 with length 2.
  if ((mode & between::kInner) != 0) {
    position += static_cast<std::int32_t>(startTag.size());
    length -= static_cast<std::int32_t>(startTag.size() + endTag.size());
  }
  return true;
}

}  // namespace plevorin
