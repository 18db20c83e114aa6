/*
 * Tests ReaderText, which turns markup into the text a reader sees, and AppendReaderText, which
 * adds that text to an existing string.
 */
#include "lib/text/reader_text.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

// Inline tags such as <b> join their words, while <br/> and <div> part them. "&nbsp;", "&#160;"
// and the raw U+00A0 act as blanks that collapse and trim. A comment goes with any tags inside it,
// an unclosed one takes the rest of the text, and a decoded "&lt;" stays text.
TEST(ReaderText, AsAReaderSeesIt) {
  struct {
    const char* name;
    std::string_view markup;
    std::string_view text;
  } const cases[] = {
      {"empty", "", ""},
      {"only blanks and tags", " <td>\n &nbsp; </td> ", ""},
      {"plain", "Ann Lee", "Ann Lee"},
      {"tags dropped", "<a href=\"/name/nm1/\">Ann</a>", "Ann"},
      {"inline tags keep words whole", "<b>Jo</b>hn", "John"},
      {"line break tag parts words", "Nurse<br/>(voice)", "Nurse (voice)"},
      {"block tags part words", "<div>Nurse</div><div>(voice)</div>", "Nurse (voice)"},
      {"blanks and line breaks collapse", "\n   Ann \r\n\t Lee\n  ", "Ann Lee"},
      {"no-break spaces trimmed and collapsed", "&nbsp;Directed by&nbsp;&#160;x&nbsp;",
       "Directed by x"},
      {"no-break space as a character", "Ann\xC2\xA0Lee\xC2\xA0", "Ann Lee"},
      {"other two-byte characters stay", "Ciar\xC3\xA1n", "Ciar\xC3\xA1n"},
      {"references decoded", "Tom &amp; Jerry &quot;Pilot&quot; &#39;x&#x27; caf&eacute;",
       "Tom & Jerry \"Pilot\" 'x' caf\xC3\xA9"},
      {"a decoded bracket is text, not a tag", "a &lt;b&gt; c", "a <b> c"},
      {"unknown reference stays", "AT&T &bogus;", "AT&T &bogus;"},
      {"comment dropped with its brackets", "Ann<!-- <b>x</b> -->Lee", "AnnLee"},
      {"unclosed comment drops the rest", "Ann <!-- x", "Ann"},
      {"stray bracket is text", "a < b", "a < b"},
      {"bracket in an attribute value", "<a title=\"x>y\">Ann</a>", "Ann"},
      {"ellipsis cell", "<td class=\"ddd\"> ... </td>", "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReaderText(c.markup), c.text);
  }
}

// A piece with no visible text adds nothing, not even a space. Otherwise one space parts it from
// what is already there, and none goes before the first word.
TEST(AppendReaderText, PartedFromWhatIsThereByOneSpace) {
  std::string out;
  AppendReaderText(out, " <i> </i> ");
  EXPECT_EQ(out, "");
  AppendReaderText(out, " Nurse ");
  EXPECT_EQ(out, "Nurse");
  AppendReaderText(out, "&nbsp;(voice)");
  EXPECT_EQ(out, "Nurse (voice)");
  AppendReaderText(out, "<span></span>");
  EXPECT_EQ(out, "Nurse (voice)");
}

}  // namespace
}  // namespace plevorin
