/*
 * Rewrites one cast role in place: an "(as X)" alias moves into the name, then the rest is split
 * at "/" and rebuilt as internal links with their remarks. The member strings serve as scratch
 * buffers that are reused from call to call.
 */
#include "import/cast_role.h"

#include "lib/text/find_between.h"
#include "lib/text/normalise.h"
#include "lib/text/text_pieces.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Positions from FindBetween are 1-based, so Copy takes a 1-based start.
std::string_view Copy(std::string_view text, std::int32_t position, std::int32_t length) {
  return text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
}

// Join(text, separator, piece) in place.
void JoinTo(std::string& text, std::string_view separator, std::string_view piece) {
  if (piece.empty()) return;
  if (!text.empty()) text += separator;
  text += piece;
}

}  // namespace

CastRoleRewriter::CastRoleRewriter(const TemplateStore& templates, EmptyRolePart emptyPart)
    : internalLink_(ReadLinkTemplates(templates, kInternalLinkKind)), emptyPart_(emptyPart) {}

void CastRoleRewriter::Rewrite(std::string& name, std::string& role) {
  std::int32_t position = 0;
  std::int32_t length = 0;
  if (role.find('(') != npos && aliasOfThe_.FindIn(role) == npos &&
      FindBetween("(as ", ")", role, between::kNested, position, length)) {
    // The span includes its delimiters. For "Bob (as Robert)" it is "(as Robert)"; dropping four
    // bytes and one gives "Robert", and the role keeps "Bob ".
    name = DropLast(DropFirst(Copy(role, position, length), 4), 1);
    role.erase(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
  }
  // The text moves to rest_ so that role can be rebuilt from empty while the parts still point
  // into the old text.
  rest_.swap(role);
  role.clear();
  const std::string_view rest = rest_;
  for (std::size_t at = 0; at < rest.size();) {
    std::size_t slash = rest.find('/', at);
    if (slash == npos) slash = rest.size();
    std::string_view part = rest.substr(at, slash - at);
    // A trailing "/" ends the loop without an empty last part, but a leading "/" gives an empty
    // first part.
    at = slash + 1;
    std::string_view comment;
    if (part.find('(') != npos && FindBetween("(", ")", part, between::kWidest, position, length)) {
      comment = Copy(part, position, length);
      withoutComment_ = part.substr(0, static_cast<std::size_t>(position - 1));
      withoutComment_ += part.substr(static_cast<std::size_t>(position - 1 + length));
      part = withoutComment_;
    }
    part = TrimBlanksView(part);
    if (!part.empty() || emptyPart_ == EmptyRolePart::Link) {
      const std::size_t joined = role.size();
      if (joined > 0) role += "<br />";
      const std::size_t linkAt = role.size();
      AppendLink(role, internalLink_, part, {});
      // Join leaves out the separator of an empty link.
      if (role.size() == linkAt) role.resize(joined);
    }
    // The remark, with its parentheses, follows after a space, or opens the role when nothing
    // precedes it.
    JoinTo(role, " ", comment);
  }
}

}  // namespace plevorin
