/*
 * Checks the link builder over TemplateList: default shapes, a description piece only for a
 * non-empty description, and case-sensitive replacement of every 'link' placeholder in the
 * templates. Replacement is a single left-to-right pass in which text brought in by a value is
 * never searched again. AppendLink adds to the end of existing text, and a link kind with no
 * templates in the list yields an empty link.
 */
#include "wiki/templates/link_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plevorin {
namespace {

TEST(LinkBuilder, DefaultShapes) {
  const TemplateList list;
  EXPECT_EQ(InternalLink(list, "Doctor"), "[[Doctor]]");
  EXPECT_EQ(InternalLink(list, ""), "[[]]");
  EXPECT_EQ(ExternalLink(list, "https://www.imdb.com/name/nm0000001/", "First Person"),
            "[https://www.imdb.com/name/nm0000001/ First Person]");
  EXPECT_EQ(ExternalLink(list, "https://example.org/", ""), "[https://example.org/]");
}

TEST(LinkBuilder, DescriptionPartOnlyWithADescription) {
  const TemplateList list;
  const LinkTemplates internal = ReadLinkTemplates(list, kInternalLinkKind);
  EXPECT_EQ(BuildLink(internal, "Doctor", "the doctor"), "[[Doctor|the doctor]]");
  EXPECT_EQ(BuildLink(internal, "Doctor", ""), "[[Doctor]]");
}

TEST(LinkBuilder, PlaceholdersAreReplacedWithExactCaseEverywhere) {
  TemplateList list;
  ASSERT_TRUE(list.SetValue("internal link start", "\"{{link|link|LINK\""));
  ASSERT_TRUE(list.SetValue("internal link end", "\"}}\""));
  EXPECT_EQ(InternalLink(list, "Ann"), "{{Ann|Ann|LINK}}");
}

TEST(LinkBuilder, TargetHoldingThePlaceholderIsReplacedOnce) {
  const TemplateList list;
  EXPECT_EQ(InternalLink(list, "Blink"), "[[Blink]]");
  EXPECT_EQ(ExternalLink(list, "https://desc.example/", "desc"), "[https://desc.example/ desc]");
}

// A placeholder formed by what a value brings is not replaced again: templates are edited by
// the person, and a second pass over such a text grew it without end.
TEST(LinkBuilder, PlaceholdersFormedByValuesStay) {
  struct Row {
    const char* name;
    std::string start;
    std::string target;
    std::string built;
  };
  // For example, '[[linknk' with 'xli' gives '[[xlink' and stops there, and the twenty leading l's
  // are copied as they are while only the final 'link' becomes 'li'.
  const std::vector<Row> rows = {
      {"formed with the template's text", "\"[[linknk\"", "xli", "[[xlink"},
      {"value ending the placeholder's first letters", "\"[[link\"", "ab", "[[ab"},
      {"letters before the placeholder", "\"" + std::string(20, 'l') + "link\"", "li",
       std::string(20, 'l') + "li"},
      {"target holding the placeholder", "\"[[link link\"", "link", "[[link link"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TemplateList list;
    ASSERT_TRUE(list.SetValue("internal link start", row.start));
    // An empty end template makes the built link exactly what the start template yields.
    ASSERT_TRUE(list.SetValue("internal link end", "\"\""));
    EXPECT_EQ(InternalLink(list, row.target), row.built);
  }
}

// The work stays linear: a long hostile value gives a link of the template's size plus the
// value's, once per placeholder.
TEST(LinkBuilder, LongHostileValuesGiveLinksOfTheirOwnSize) {
  const std::string value = std::string(40'000, 'l') + "in";
  const LinkTemplates shape{"k" + std::string(100, 'l') + "link" + "link", "desc", "]"};
  std::string built;
  AppendLink(built, shape, value, value);
  // The start template yields 1 + 100 letters and the value twice, the description template 'desc'
  // yields the value once, and the end adds 1; the l's inside the values are never searched, so
  // nothing multiplies.
  EXPECT_EQ(built.size(), 1 + 100 + 2 * value.size() + value.size() + 1);
}

TEST(LinkBuilder, AppendLinkKeepsWhatIsThere) {
  const TemplateList list;
  std::string text = "see ";
  AppendLink(text, ReadLinkTemplates(list, kExternalLinkKind), "https://a.example/", "A");
  EXPECT_EQ(text, "see [https://a.example/ A]");
}

TEST(LinkBuilder, MissingTemplatesLeaveTheirPiecesOut) {
  const TemplateList list;
  const LinkTemplates none = ReadLinkTemplates(list, "footnote link");
  EXPECT_EQ(BuildLink(none, "Doctor", "d"), "");
}

}  // namespace
}  // namespace plevorin
