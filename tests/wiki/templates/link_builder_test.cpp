#include "wiki/templates/link_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lib/text/replace.h"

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

TEST(LinkBuilder, PlaceholderFormedByTheReplacementIsReplacedAgain) {
  TemplateList list;
  ASSERT_TRUE(list.SetValue("internal link start", "\"[[linknk\""));
  EXPECT_EQ(InternalLink(list, "xli"), "[[xxli]]");
  EXPECT_EQ(InternalLink(list, "ab"), "[[abnk]]");
}

// The quick fill must give ReplaceAll's result also where a placeholder forms across the edges
// of the values, with values shorter than a placeholder and with placeholders glued together.
TEST(LinkBuilder, AgreesWithReplaceAllOnManyShapes) {
  static const char* const pieces[] = {"l", "i", "n", "k", "link", "d", "e", "s", "c", "desc",
                                       "[", "|", "nk", "li", "es", "x"};
  std::mt19937 random(4242);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  const auto text = [&](std::size_t maxPieces) {
    std::string t;
    for (std::size_t n = std::uniform_int_distribution<std::size_t>(0, maxPieces)(random); n > 0;
         --n) {
      t += pieces[pick(random)];
    }
    return t;
  };
  for (int round = 0; round < 20000; ++round) {
    const LinkTemplates shape{text(8), text(8), text(2)};
    const std::string target = text(3);
    const std::string description = text(3);
    std::string expected = "li" + ReplaceAll("link", target, shape.start);
    if (!description.empty()) expected += ReplaceAll("desc", description, shape.description);
    expected += shape.end;
    std::string built = "li";
    AppendLink(built, shape, target, description);
    SCOPED_TRACE("start '" + shape.start + "' description '" + shape.description + "' target '" +
                 target + "' desc '" + description + "'");
    ASSERT_EQ(built, expected);
  }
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
