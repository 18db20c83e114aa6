// The rewriting of a role in the cast section, the same for every page layout: a credited
// alias becomes the person's name, and the role becomes internal links with their remarks.
#pragma once

#include <string>

#include "lib/text/needle.h"
#include "wiki/templates/link_builder.h"
#include "wiki/templates/template_store.h"

namespace plevorin {

// What a role part that holds nothing but its remark ("(voice)") becomes: a link with an empty
// text ("[[]] (voice)", as the classic layout's reading has always made it) or no link at all.
enum class EmptyRolePart { Link, Drop };

// Rewrites roles of one import; the internal-link templates are read once, when it is made.
class CastRoleRewriter {
 public:
  CastRoleRewriter(const TemplateStore& templates, EmptyRolePart emptyPart);

  // An alias "(as X)" in `role` (ignoring case, but never one that begins "(as the") replaces
  // `name` and leaves the role. Then every "/"-separated part of the role becomes
  // InternalLink(part) with its blanks trimmed, the parts joined by "<br />", each followed by
  // its remark: the span from the part's first "(" to its last ")", after a space.
  void Rewrite(std::string& name, std::string& role);

 private:
  LinkTemplates internalLink_;
  Needle aliasOfThe_{"(as the", Case::Ignore};
  EmptyRolePart emptyPart_;
  std::string rest_;  // the role while it is being rewritten
  std::string withoutComment_;
};

}  // namespace plevorin
