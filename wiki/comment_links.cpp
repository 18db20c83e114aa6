/*
 * Copies a role into an output string and, when linking is on, turns each quoted name closed by
 * '")' into an internal link; CommentLinks wraps AppendCommentLinks to return a fresh string.
 */
#include "wiki/comment_links.h"

#include "lib/text/find_between.h"

namespace plevorin {

void AppendCommentLinks(std::string& out, std::string_view role, QuotedComments comments,
                        const LinkTemplates& internalLink) {
  // Without a '")' there is nothing to link; most roles have none.
  if (comments == QuotedComments::Unchanged || role.find("\")") == std::string_view::npos) {
    out += role;
    return;
  }
  std::int32_t position = 0;
  std::int32_t length = 0;
  while (!role.empty() &&
         FindBetween("\"", "\")", role, between::kInner | between::kInnermost, position, length)) {
    // position - 1 serves as the offset of the quoted text's first character, so for 'A "B")' the
    // loop appends 'A "', then the link of 'B', and keeps '")' for the next search.
    const auto inner = static_cast<std::size_t>(position - 1);
    out += role.substr(0, inner);
    AppendLink(out, internalLink, role.substr(inner, static_cast<std::size_t>(length)), {});
    role.remove_prefix(inner + static_cast<std::size_t>(length));
  }
  out += role;
}

std::string CommentLinks(std::string_view role, QuotedComments comments,
                         const LinkTemplates& internalLink) {
  std::string result;
  AppendCommentLinks(result, role, comments, internalLink);
  return result;
}

}  // namespace plevorin
