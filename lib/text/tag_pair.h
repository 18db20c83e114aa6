// A start tag and an end tag prepared once, and the two ways of pairing them that need no
// counting: the simple pairing and the innermost one. FindBetween, the cast-list parser and the
// row cutter all pair tags through this one searcher.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "lib/text/case.h"
#include "lib/text/needle.h"

namespace plevorin {

// Offsets of a span's first byte (the start tag's) and of the byte just past its end tag.
struct TagSpan {
  std::size_t start = 0;
  std::size_t end = 0;
};

class TagPair {
 public:
  TagPair(std::string_view startTag, std::string_view endTag, Case match);

  [[nodiscard]] const Needle& StartTag() const { return start_; }
  [[nodiscard]] const Needle& EndTag() const { return end_; }

  // The first start tag at or after `from`, through the first end tag that begins where the
  // start tag ends or later; nullopt when either is missing. Costs two searches and no copy.
  [[nodiscard]] std::optional<TagSpan> Simple(std::string_view text, std::size_t from = 0) const {
    const std::size_t start = start_.FindIn(text, from);
    if (start == Needle::npos) return std::nullopt;
    const std::size_t endTag = end_.FindIn(text, start + start_.size());
    if (endTag == Needle::npos) return std::nullopt;
    return TagSpan{start, endTag + end_.size()};
  }

  // The first end tag that has a start tag before it, paired with the last start tag before it
  // (start tags counted from the left without overlap). An end tag without a start tag before
  // it is passed over together with everything before it. Tags without spaces are searched in
  // place; tags with spaces are searched in a copy whose passed-over part is blanked out. An end
  // tag of blanks only that lies wholly in the blanked part is passed over too (blanking it
  // again would change nothing, and the search would never end).
  [[nodiscard]] std::optional<TagSpan> Innermost(std::string_view text) const;

  // The text between the tags of a span found in `text`.
  [[nodiscard]] std::string_view Inner(std::string_view text, TagSpan span) const {
    const std::size_t first = span.start + start_.size();
    return text.substr(first, span.end - end_.size() - first);
  }

 private:
  // Offset of the last start tag that lies wholly in text[from, limit); npos when none.
  [[nodiscard]] std::size_t LastStartBefore(std::string_view text, std::size_t from,
                                            std::size_t limit) const;

  Needle start_;
  Needle end_;
  bool holdsSpace_ = false;  // either tag holds a space
};

}  // namespace plevorin
