/*
 * Tests CastRoleRewriter, which rewrites a name and a role in place. An (as ...) remark may
 * replace the name, and each slash-separated part becomes a link. EmptyRolePart chooses whether an
 * empty part gets an empty link or is dropped, its remark then moving to the part before it.
 */
#include "import/cast_role.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(CastRoleRewriter, AliasLinksAndRemarks) {
  struct {
    const char* role;
    const char* name;         // after the rewrite; "Ann" when no alias is taken
    const char* linkedRole;   // EmptyRolePart::Link
    const char* droppedRole;  // EmptyRolePart::Drop
  } const cases[] = {
      {"", "Ann", "", ""},
      {"Himself", "Ann", "[[Himself]]", "[[Himself]]"},
      {"Bob / Jim", "Ann", "[[Bob]]<br />[[Jim]]", "[[Bob]]<br />[[Jim]]"},
      {"Doctor (uncredited)", "Ann", "[[Doctor]] (uncredited)", "[[Doctor]] (uncredited)"},
      {"Officer (as Jack Smith)", "Jack Smith", "[[Officer]]", "[[Officer]]"},
      {"Himself (as the Kid)", "Ann", "[[Himself]] (as the Kid)", "[[Himself]] (as the Kid)"},
      {"(voice)", "Ann", "[[]] (voice)", "(voice)"},
      {"Bob / (voice)", "Ann", "[[Bob]]<br />[[]] (voice)", "[[Bob]] (voice)"},
      {"Bob /", "Ann", "[[Bob]]", "[[Bob]]"},
      {"Bob / / Jim", "Ann", "[[Bob]]<br />[[]]<br />[[Jim]]", "[[Bob]]<br />[[Jim]]"},
  };
  const TemplateList templates;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    // Every case runs in both modes, which differ only on empty parts. Link keeps [[]] for an
    // empty part, while Drop removes it and leaves a lone remark bare. A trailing empty part after
    // a slash is dropped in both modes.
    for (const EmptyRolePart mode : {EmptyRolePart::Link, EmptyRolePart::Drop}) {
      CastRoleRewriter rewriter(templates, mode);
      std::string name = "Ann";
      std::string role = c.role;
      rewriter.Rewrite(name, role);
      EXPECT_EQ(name, c.name);
      EXPECT_EQ(role, mode == EmptyRolePart::Link ? c.linkedRole : c.droppedRole);
    }
  }
}

TEST(CastRoleRewriter, OneRewriterServesManyRoles) {
  const TemplateList templates;
  // One rewriter can be reused: the second call starts clean, keeping no alias or remark from the
  // first.
  CastRoleRewriter rewriter(templates, EmptyRolePart::Link);
  std::string name = "Ann";
  std::string role = "Doctor (as Doc) (voice) / Nurse";
  rewriter.Rewrite(name, role);
  EXPECT_EQ(name, "Doc");
  EXPECT_EQ(role, "[[Doctor]] (voice)<br />[[Nurse]]");
  name = "Bo";
  role = "Cook";
  rewriter.Rewrite(name, role);
  EXPECT_EQ(name, "Bo");
  EXPECT_EQ(role, "[[Cook]]");
}

}  // namespace
}  // namespace plevorin
