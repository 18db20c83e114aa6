/*
 * Checks CommentLinks. With QuotedComments::Linked it wraps in internal link marks the name
 * between a quote that directly precedes a closing parenthesis and the nearest quote before it. A
 * closing quote with no earlier quote is left alone, as is a quoted name not followed by ')'. With
 * QuotedComments::Unchanged the role comes back as given.
 */
#include "wiki/comment_links.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(CommentLinks, QuotedNamesBeforeAClosingParenthesisBecomeLinks) {
  const TemplateList list;
  const LinkTemplates internal = ReadLinkTemplates(list, kInternalLinkKind);
  struct {
    const char* role;
    const char* result;
  } const cases[] = {
      {"", ""},
      {"Himself (segment \"Pilot\")", "Himself (segment \"[[Pilot]]\")"},
      {"[[Host]] (episode \"One\") (episode \"Two\")",
       "[[Host]] (episode \"[[One]]\") (episode \"[[Two]]\")"},
      {"Nurse \"Big\" Jo", "Nurse \"Big\" Jo"},
      {"(\"a\" and \"b\")", "(\"a\" and \"[[b]]\")"},
      {"(\"\")", "(\"[[]]\")"},
      {"x\")", "x\")"},
      {"\")\"y\")", "\")\"[[y]]\")"},
      {"(\"Pilot\") tail", "(\"[[Pilot]]\") tail"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    EXPECT_EQ(CommentLinks(c.role, QuotedComments::Linked, internal), c.result);
  }
}

TEST(CommentLinks, UnchangedWhenTheCheckBoxIsCleared) {
  const TemplateList list;
  const LinkTemplates internal = ReadLinkTemplates(list, kInternalLinkKind);
  EXPECT_EQ(CommentLinks("Himself (segment \"Pilot\")", QuotedComments::Unchanged, internal),
            "Himself (segment \"Pilot\")");
}

}  // namespace
}  // namespace plevorin
