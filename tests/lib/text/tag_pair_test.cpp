/*
 * Tests the tag pairing of a start tag with an end tag, given as byte offsets from the start tag
 * to just past the end tag. Simple pairs the first start with the next end after it. Innermost
 * pairs the first end with the nearest start before it. Fixed tables cover edge cases; a random
 * run then compares both against reference rules applied to lowered copies.
 */
#include "lib/text/tag_pair.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "lib/text/case.h"

namespace plevorin {
namespace {

// A pair of npos values stands for "no span found" in the expected offsets.
constexpr std::size_t npos = Needle::npos;
using Offsets = std::pair<std::size_t, std::size_t>;

// The span as a pair that prints; {npos, npos} when none was found.
Offsets OffsetsOf(const std::optional<TagSpan>& span) {
  return span ? Offsets{span->start, span->end} : Offsets{npos, npos};
}

// span holds the start offset and the offset just past the end tag.
struct PairRow {
  const char* name;
  const char* start;
  const char* end;
  std::string_view text;
  Offsets span;
};

// In "<tr><tr>a</tr>b</tr>" the start is at 0 and "</tr>" at 9, so the end is 9+5=14. The end tag
// must begin after the start tag ends, so "ab" cannot end at its own "b". In the UTF-8 row, "é"
// takes two bytes, so the start is at 2 and "</TD>" sits at 8.
TEST(TagPair, SimplePairsTheFirstStartWithTheFirstEndAfterIt) {
  const PairRow rows[] = {
      {"empty text", "<tr", "</tr>", "", {npos, npos}},
      {"no start", "<tr", "</tr>", "x</tr>", {npos, npos}},
      {"no end", "<td", "</td>", "<td>open", {npos, npos}},
      {"end before start is passed over", "<tr", "</tr>", "</tr><tr>a</tr>", {5, 15}},
      {"first end after the start", "<tr", "</tr>", "<tr><tr>a</tr>b</tr>", {0, 14}},
      {"ignores case", "<tr", "</tr>", "x<TR a>1</Tr>y", {1, 13}},
      {"end may not overlap the start", "ab", "b", "ab", {npos, npos}},
      {"end right after the start", "ab", "b", "abb", {0, 3}},
      {"empty start tag", "", ">", "a>", {npos, npos}},
      {"byte positions in utf-8 text", "<TD", "</td>", "é<td>ü</TD>", {2, 13}},
  };
  for (const PairRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(OffsetsOf(TagPair(row.start, row.end, Case::Ignore).Simple(row.text)), row.span);
  }
}

// Offset 1 skips the first start and finds "<TD" at 10; offset 11 finds none. With exact case,
// only "<td" at 10 counts, and the "</TD>" at 15 is passed over for "</td>" at 20, ending at 25.
TEST(TagPair, SimpleFromAnOffsetAndWithExactCase) {
  const TagPair cells("<td", "</td>", Case::Ignore);
  const std::string_view row = "<td>a</td><TD>b</TD>";
  EXPECT_EQ(OffsetsOf(cells.Simple(row, 0)), Offsets(0, 10));
  EXPECT_EQ(OffsetsOf(cells.Simple(row, 1)), Offsets(10, 20));
  EXPECT_EQ(OffsetsOf(cells.Simple(row, 10)), Offsets(10, 20));
  EXPECT_EQ(OffsetsOf(cells.Simple(row, 11)), Offsets(npos, npos));
  EXPECT_EQ(OffsetsOf(cells.Simple(row, row.size())), Offsets(npos, npos));
  const TagPair exact("<td", "</td>", Case::Exact);
  EXPECT_EQ(OffsetsOf(exact.Simple("<TD>b</TD><td>a</TD></td>")), Offsets(10, 25));
}

// In "<a1<a2 x</a>" the end is at 8 and the nearest start before it is at 3. Starts are found
// without overlap, so "aa" in "aaa]" matches only at 0. For "a ", " b" in " b a  b", the end at 0
// has no start, so bytes 0–1 are blanked. The next end is at 5, paired with the start at 3.
TEST(TagPair, InnermostPairsTheFirstEndWithTheNearestStartBeforeIt) {
  const PairRow rows[] = {
      {"empty text", "<a", "</a>", "", {npos, npos}},
      {"no end", "<a", "</a>", "<a>", {npos, npos}},
      {"no start before any end", "<a", "</a>", "</a></a>", {npos, npos}},
      {"skips an end without a start", "<a", "</a>", "x</a><a href=\"u\">N</a>", {5, 22}},
      {"nearest start before the end", "<a", "</a>", "<a1<a2 x</a>", {3, 12}},
      {"starts counted without overlap", "aa", "]", "aaa]", {0, 4}},
      {"start must end before the end tag", "<a", "a>", "<a>", {npos, npos}},
      {"link text", ">", "</a>", "<a href=\"u\">N</A>", {11, 17}},
      {"tags with spaces see the blanked part", "a ", " b", " b a  b", {3, 7}},
      {"tags with spaces", "(as ", " )", "x (as y )", {2, 9}},
      // The rule alone would find the blanked end tag again and again, without end (found by
      // the tag-search fuzz target).
      {"an end tag of blanks passes over the blanked part", "x", " ", "a b x c", {4, 6}},
      {"blank end tags without a start", "x", "  ", "a    b  ", {npos, npos}},
      {"blank start and end tags", " ", "  ", "a  b", {npos, npos}},
  };
  for (const PairRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(OffsetsOf(TagPair(row.start, row.end, Case::Ignore).Innermost(row.text)), row.span);
  }
}

// Inner is the text strictly between the tags, which is empty when they touch.
TEST(TagPair, InnerIsTheTextBetweenTheTags) {
  const TagPair href("href=\"", "\"", Case::Ignore);
  const std::string_view text = "<a HREF=\"/name/nm1/\">";
  const std::optional<TagSpan> span = href.Simple(text);
  ASSERT_TRUE(span.has_value());
  EXPECT_EQ(href.Inner(text, *span), "/name/nm1/");
  const TagPair empty("<b>", "</b>", Case::Ignore);
  EXPECT_EQ(empty.Inner("<b></b>", *empty.Simple("<b></b>")), "");
}

// The innermost pairing as its rule reads, on lowered copies: an end tag without a start tag
// before it is blanked out with everything before it, and the search starts again.
std::optional<TagSpan> ReferenceInnermost(std::string_view text, std::string_view startTag,
                                          std::string_view endTag) {
  std::string blanked = LowerCaseText(text);
  const std::string start = LowerCaseText(startTag);
  const std::string end = LowerCaseText(endTag);
  // Walks non-overlapping starts from the left and keeps the last one that ends at or before e, or
  // npos if there is none.
  const auto lastStartBefore = [&](std::size_t e) {
    std::size_t last = npos;
    for (std::size_t at = blanked.find(start); at != npos && at + start.size() <= e;
         at = blanked.find(start, at + start.size())) {
      last = at;
    }
    return last;
  };
  // Length of the prefix already blanked out.
  std::size_t blankedTo = 0;
  while (true) {
    std::size_t e = blanked.find(end);
    if (e == npos) return std::nullopt;
    std::size_t last = lastStartBefore(e);
    // Where blanking would change nothing, the rule alone would search forever: such an end tag
    // is passed over with the blanked part.
    if (last == npos && e + end.size() <= blankedTo) {
      // Resumes at the first place where an end tag would reach past the blanked prefix. The
      // condition guarantees end.size() <= blankedTo, so this never wraps. For "x" and " " in "a b
      // x c" this leads, after two blankings, to the pair {4, 6}.
      e = blanked.find(end, blankedTo + 1 - end.size());
      if (e == npos) return std::nullopt;
      last = lastStartBefore(e);
    }
    if (last != npos) return TagSpan{last, e + end.size()};
    blankedTo = e + end.size();
    // The replace keeps the length, so offsets stay those of the original text.
    blanked.replace(0, blankedTo, blankedTo, ' ');
  }
}

// The end tag is searched only from where the start tag ends, so the two never overlap.
std::optional<TagSpan> ReferenceSimple(std::string_view text, std::string_view startTag,
                                       std::string_view endTag, std::size_t from) {
  const std::string lowered = LowerCaseText(text);
  const std::size_t s = lowered.find(LowerCaseText(startTag), from);
  if (s == npos) return std::nullopt;
  const std::size_t e = lowered.find(LowerCaseText(endTag), s + startTag.size());
  if (e == npos) return std::nullopt;
  return TagSpan{s, e + endTag.size()};
}

// Tags with and without spaces, over texts where the tags overlap, repeat and change case.
TEST(TagPair, AgreesWithTheRulesOnLoweredCopies) {
  // The tag pairs include identical tags, tags made only of blanks, and tags longer than one
  // piece.
  const std::pair<const char*, const char*> tags[] = {{"<a", "</a>"}, {">", "</a>"}, {"aa", "]"},
                                                      {"a ", " b"},   {"<A ", ">"},  {"x", "x"},
                                                      {"x", " "},     {"a", "  "},   {" ", "  "}};
  const char* const pieces[] = {"<a", "</a>", "<A", "</A>", ">",  "a",  "A", " ",
                                "b",  "]",    "x",  "X",    "aa", " b", "é"};
  // The fixed seed makes each failing text repeat; each round builds a text of up to nine pieces.
  std::mt19937 random(3);
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    for (int n = static_cast<int>(random() % 10); n > 0; --n) {
      text += pieces[random() % std::size(pieces)];
    }
    for (const auto& [start, end] : tags) {
      const TagPair pair(start, end, Case::Ignore);
      SCOPED_TRACE(std::string(start) + " " + end + " in '" + text + "'");
      ASSERT_EQ(OffsetsOf(pair.Innermost(text)), OffsetsOf(ReferenceInnermost(text, start, end)));
      // Simple is also checked from every even offset, up to and including the text's size.
      for (std::size_t from = 0; from <= text.size(); from += 2) {
        ASSERT_EQ(OffsetsOf(pair.Simple(text, from)),
                  OffsetsOf(ReferenceSimple(text, start, end, from)));
      }
    }
  }
}

}  // namespace
}  // namespace plevorin
