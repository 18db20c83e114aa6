// Turning the names a role quotes into internal links: 'Himself (segment "Pilot")' becomes
// 'Himself (segment "[[Pilot]]")'.
#pragma once

#include <string>
#include <string_view>

#include "wiki/templates/link_builder.h"

namespace plevorin {

// The state of the window's check box "comment -> [[comment]] (if in quotation marks)".
enum class QuotedComments { Unchanged, Linked };

// With Linked, every text between a double quote and the next '")' (the last double quote
// before it opening the text) becomes a link; quotes and parentheses stay. With Unchanged, and
// for a role without '")', the role as it is.
[[nodiscard]] std::string CommentLinks(std::string_view role, QuotedComments comments,
                                       const LinkTemplates& internalLink);
// CommentLinks appended to `out`.
void AppendCommentLinks(std::string& out, std::string_view role, QuotedComments comments,
                        const LinkTemplates& internalLink);

}  // namespace plevorin
