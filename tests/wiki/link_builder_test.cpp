/*
 * Checks the link builder over TemplateListT. With the default templates, an internal link is the
 * target in double brackets, and an external link is the address, then a space and the
 * description, in single brackets. The description piece appears only for a non-empty description.
 * The placeholder 'link' is replaced case-sensitively wherever the templates hold it, and a link
 * kind absent from the list yields nothing.
 */
#include "wiki/link_builder.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(LinkBuilder, DefaultShapes) {
  const TemplateListT list;
  EXPECT_EQ(InternalLink(list, "Doctor"), "[[Doctor]]");
  EXPECT_EQ(InternalLink(list, ""), "[[]]");
  EXPECT_EQ(ExternalLink(list, "https://www.imdb.com/name/nm0000001/", "First Person"),
            "[https://www.imdb.com/name/nm0000001/ First Person]");
  EXPECT_EQ(ExternalLink(list, "https://example.org/", ""), "[https://example.org/]");
}

TEST(LinkBuilder, DescriptionPartOnlyWithADescription) {
  const TemplateListT list;
  const LinkTemplatesT internal = ReadLinkTemplates(list, kInternalLinkKind);
  EXPECT_EQ(BuildLink(internal, "Doctor", "the doctor"), "[[Doctor|the doctor]]");
  EXPECT_EQ(BuildLink(internal, "Doctor", ""), "[[Doctor]]");
}

TEST(LinkBuilder, PlaceholdersAreReplacedWithExactCaseEverywhere) {
  TemplateListT list;
  ASSERT_TRUE(list.SetValue("internal link start", "\"{{link|link|LINK\""));
  ASSERT_TRUE(list.SetValue("internal link end", "\"}}\""));
  EXPECT_EQ(InternalLink(list, "Ann"), "{{Ann|Ann|LINK}}");
}

TEST(LinkBuilder, TargetHoldingThePlaceholderIsReplacedOnce) {
  const TemplateListT list;
  EXPECT_EQ(InternalLink(list, "Blink"), "[[Blink]]");
  EXPECT_EQ(ExternalLink(list, "https://desc.example/", "desc"), "[https://desc.example/ desc]");
}

TEST(LinkBuilder, PlaceholderFormedByTheReplacementIsReplacedAgain) {
  TemplateListT list;
  ASSERT_TRUE(list.SetValue("internal link start", "\"[[linknk\""));
  // '[[linknk' becomes '[[xlink' after one replacement, which again holds 'link', so a second
  // replacement gives '[[xxli'; with 'ab' no placeholder forms and '[[abnk' stays.
  EXPECT_EQ(InternalLink(list, "xli"), "[[xxli]]");
  EXPECT_EQ(InternalLink(list, "ab"), "[[abnk]]");
}

TEST(LinkBuilder, AppendLinkKeepsWhatIsThere) {
  const TemplateListT list;
  std::string text = "see ";
  AppendLink(text, ReadLinkTemplates(list, kExternalLinkKind), "https://a.example/", "A");
  EXPECT_EQ(text, "see [https://a.example/ A]");
}

TEST(LinkBuilder, MissingTemplatesLeaveTheirPiecesOut) {
  const TemplateListT list;
  const LinkTemplatesT none = ReadLinkTemplates(list, "footnote link");
  EXPECT_EQ(BuildLink(none, "Doctor", "d"), "");
}

}  // namespace
}  // namespace plevorin
