/*
 * Checks AppendCellText, which appends a cell's text to what is already written. It turns a bar
 * into &#124; unless the bar lies between a complete pair of link marks, and an exclamation mark
 * into &#33; when it follows a line break or opens a text that starts a line. It also checks that
 * MayNeedEscape flags exactly the texts holding a bar or an exclamation mark, and how
 * InternalLinkMarks takes the marks from the link templates.
 */
#include "wiki/cell_text.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(AppendCellText, TheTableKeepsItsCells) {
  const LinkMarks wikiLinks{"[[", "]]"};
  const LinkMarks noMarks{"", ""};
  struct {
    const char* name;
    std::string_view text;
    const LinkMarks& links;
    bool atLineStart;
    std::string_view written;
  } const cases[] = {
      {"empty", "", wikiLinks, true, ""},
      {"nothing to escape", "Ann Lee", wikiLinks, false, "Ann Lee"},
      {"a bar would end the cell", "Bob | Jim", wikiLinks, false, "Bob &#124; Jim"},
      {"two bars would open a cell", "a||b", wikiLinks, false, "a&#124;&#124;b"},
      {"table markup at a line's start", "x\n{|\n|-\n|}", wikiLinks, false,
       "x\n{&#124;\n&#124;-\n&#124;}"},
      {"a built link is left alone", "[[Bob|Jim]] | x", wikiLinks, false, "[[Bob|Jim]] &#124; x"},
      {"two links and bars between", "[[a|b]]|[[c|d]]", wikiLinks, false, "[[a|b]]&#124;[[c|d]]"},
      {"an open mark without a close is no link", "[[a|b", wikiLinks, false, "[[a&#124;b"},
      {"without marks every bar is escaped", "[[a|b]]", noMarks, false, "[[a&#124;b]]"},
      {"an exclamation mark after a line break", "a\n!b\r!c", wikiLinks, false,
       "a\n&#33;b\r&#33;c"},
      {"an exclamation mark inside a line stays", "Hey! !!", wikiLinks, false, "Hey! !!"},
      {"an exclamation mark where the line begins", "!Bang", wikiLinks, true, "&#33;Bang"},
      {"an exclamation mark after a cell start", "!Bang", wikiLinks, false, "!Bang"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MayNeedEscape(c.text), c.text.find_first_of("|!") != std::string_view::npos);
    // The output starts non-empty to show that AppendCellText appends and keeps the existing text.
    std::string out = "| ";
    AppendCellText(out, c.text, c.links, c.atLineStart);
    EXPECT_EQ(out, "| " + std::string(c.written));
  }
}

TEST(InternalLinkMarks, FromTheTemplates) {
  const LinkMarks marks = InternalLinkMarks({"[[link", "|desc", "]]"});
  EXPECT_EQ(marks.open, "[[");
  EXPECT_EQ(marks.close, "]]");
  // Here the start template holds no 'link', and the whole text serves as the open mark; with
  // '[[link' only the text before the placeholder did.
  const LinkMarks other = InternalLinkMarks({"{{role|", "", "}}"});
  EXPECT_EQ(other.open, "{{role|");
  EXPECT_EQ(other.close, "}}");
}

}  // namespace
}  // namespace plevorin
