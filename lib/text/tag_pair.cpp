#include "lib/text/tag_pair.h"

#include <string>

namespace plevorin {

TagPair::TagPair(std::string_view startTag, std::string_view endTag, Case match)
    : start_(startTag, match),
      end_(endTag, match),
      holdsSpace_(startTag.find(' ') != std::string_view::npos ||
                  endTag.find(' ') != std::string_view::npos) {}

std::size_t TagPair::LastStartBefore(std::string_view text, std::size_t from,
                                     std::size_t limit) const {
  const std::string_view prefix = text.substr(0, limit);
  std::size_t last = Needle::npos;
  for (std::size_t at = start_.FindIn(prefix, from); at != Needle::npos;
       at = start_.FindIn(prefix, at + start_.size())) {
    last = at;
  }
  return last;
}

std::optional<TagSpan> TagPair::Innermost(std::string_view text) const {
  // Passing over an end tag blanks out everything up to its end. Tags without spaces cannot
  // match inside or across the blanked part, so searching on from its end is the same; tags
  // with spaces need the blanked copy itself.
  std::string blanked;
  std::string_view searched = text;
  if (holdsSpace_) {
    blanked = text;
    searched = blanked;
  }
  std::size_t from = 0;  // the end of the passed-over part
  while (true) {
    std::size_t endTag = end_.FindIn(searched, holdsSpace_ ? 0 : from);
    if (endTag == Needle::npos) return std::nullopt;
    std::size_t start = LastStartBefore(searched, holdsSpace_ ? 0 : from, endTag);
    if (start == Needle::npos && endTag + end_.size() <= from) {
      // An end tag of blanks only, found again inside the blanked part: blanking anew would
      // change nothing, and the rule would search forever. It is passed over with the part it
      // lies in: the search goes on with the first end tag that reaches past the part.
      endTag = end_.FindIn(searched, from + 1 - end_.size());
      if (endTag == Needle::npos) return std::nullopt;
      start = LastStartBefore(searched, 0, endTag);
    }
    if (start != Needle::npos) return TagSpan{start, endTag + end_.size()};
    from = endTag + end_.size();
    if (holdsSpace_) {
      blanked.replace(0, from, from, ' ');
      searched = blanked;
    }
  }
}

}  // namespace plevorin
