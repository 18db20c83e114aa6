#include "wiki/comment_links.h"

#include "lib/text/find_between.h"

namespace plevorin {

std::string CommentLinks(std::string_view role, QuotedComments comments,
                         const LinkTemplatesT& internalLink) {
  if (comments == QuotedComments::Unchanged) return std::string(role);
  std::string result;
  std::int32_t position = 0;
  std::int32_t length = 0;
  while (!role.empty() &&
         FindBetween("\"", "\")", role, between::kInner | between::kInnermost, position, length)) {
    const auto inner = static_cast<std::size_t>(position - 1);
    result.append(role.substr(0, inner));
    result += BuildLink(internalLink, role.substr(inner, static_cast<std::size_t>(length)), {});
    role.remove_prefix(inner + static_cast<std::size_t>(length));
  }
  result.append(role);
  return result;
}

}  // namespace plevorin
