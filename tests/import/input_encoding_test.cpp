/*
 * Tests how raw input bytes are classified and converted to UTF-8. DetectMarkupEncoding checks a
 * byte-order mark first, then the first meta tag that has a charset. A UTF-8 or Latin-1 label
 * decides the encoding, while another label falls back to checking whether the bytes are valid
 * UTF-8, with Windows-1252 used when they are not. DetectTextEncoding ignores meta tags, ToUtf8
 * converts by the given encoding, and MarkupToUtf8 detects and then converts.
 */
#include "import/input_encoding.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(InputEncoding, DetectsMarksMetaCharsetsAndValidity) {
  using namespace std::string_literals;
  struct {
    const char* name;
    std::string bytes;
    InputEncoding encoding;
  } const cases[] = {
      {"empty", "", InputEncoding::Utf8},
      {"ascii", "<tr><td>a</td></tr>", InputEncoding::Utf8},
      {"utf-8", "Ciar\xC3\xA1n", InputEncoding::Utf8},
      {"utf-8 mark", "\xEF\xBB\xBF<tr>", InputEncoding::Utf8Bom},
      {"utf-16 le mark", "\xFF\xFE<\0"s, InputEncoding::Utf16Le},
      {"utf-16 be mark", "\xFE\xFF\0<"s, InputEncoding::Utf16Be},
      {"invalid utf-8", "Ciar\xE1n", InputEncoding::Windows1252},
      {"truncated sequence at the end", "abc\xC3", InputEncoding::Windows1252},
      {"meta charset iso-8859-1 over valid utf-8", "<META CHARSET=\"ISO-8859-1\">Ciar\xC3\xA1n",
       InputEncoding::Windows1252},
      {"http-equiv content names windows-1252",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
       InputEncoding::Windows1252},
      {"label latin1 unquoted", "<meta charset=latin1>", InputEncoding::Windows1252},
      {"meta names utf-8", "<meta charset=\"utf-8\">Ciar\xC3\xA1n", InputEncoding::Utf8},
      {"first meta with a charset decides",
       "<meta name=x><meta charset=utf-8><meta charset=iso-8859-1>", InputEncoding::Utf8},
      {"charset outside meta does not count", "<p>charset=iso-8859-1</p>", InputEncoding::Utf8},
      {"mark wins over meta", "\xEF\xBB\xBF<meta charset=iso-8859-1>", InputEncoding::Utf8Bom},
      {"other charset with invalid bytes", "<meta charset=koi8-r>\xE1", InputEncoding::Windows1252},
  };
  // Windows-1252 labels include iso-8859-1 and latin1, in any case, quoted or not. A charset
  // outside a meta tag is ignored, and a mark beats a meta tag.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetectMarkupEncoding(c.bytes), c.encoding);
  }
}

TEST(InputEncoding, TextFilesIgnoreMetaTags) {
  EXPECT_EQ(DetectTextEncoding("Header start=<meta charset=latin1>"), InputEncoding::Utf8);
  // Even a meta tag in the text is ignored, while a byte-order mark is still honoured.
  EXPECT_EQ(DetectTextEncoding(std::string("\xFF\xFEk\0", 4)), InputEncoding::Utf16Le);
}

TEST(InputEncoding, ConvertsToUtf8) {
  using namespace std::string_literals;
  struct {
    const char* name;
    std::string bytes;
    InputEncoding encoding;
    std::string text;
  } const cases[] = {
      {"utf-8 unchanged", "Ciar\xC3\xA1n", InputEncoding::Utf8, "Ciar\xC3\xA1n"},
      {"utf-8 mark dropped", "\xEF\xBB\xBFx", InputEncoding::Utf8Bom, "x"},
      {"malformed utf-8 after a mark",
       "\xEF\xBB\xBF"
       "a\xFF"
       "b",
       InputEncoding::Utf8Bom,
       "a\xEF\xBF\xBD"
       "b"},
      {"windows-1252 letters and punctuation", "Ciar\xE1n \x93Pilot\x94 \x80\xA0",
       InputEncoding::Windows1252,
       "Ciar\xC3\xA1n \xE2\x80\x9CPilot\xE2\x80\x9D \xE2\x82\xAC\xC2\xA0"},
      {"windows-1252 holes stay control characters", "\x81\x8D", InputEncoding::Windows1252,
       "\xC2\x81\xC2\x8D"},
      {"utf-16 le", "\xFF\xFE<\0\xE1\0"s, InputEncoding::Utf16Le, "<\xC3\xA1"},
      {"utf-16 be", "\xFE\xFF\0<\0\xE1"s, InputEncoding::Utf16Be, "<\xC3\xA1"},
      {"utf-16 surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, InputEncoding::Utf16Le,
       "\xF0\x9F\x98\x80"},
      {"utf-16 unpaired surrogate and odd byte", "\xFF\xFE\x00\xD8x\0y"s, InputEncoding::Utf16Le,
       "\xEF\xBF\xBDx\xEF\xBF\xBD"},
      {"utf-16 without a mark", "<\0"s, InputEncoding::Utf16Le, "<"},
  };
  // Malformed UTF-8, unpaired surrogates and an odd trailing byte become the replacement
  // character. Unmapped Windows-1252 bytes become the control character with the same value.
  // UTF-16 without a mark is still read in the given byte order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToUtf8(c.bytes, c.encoding), c.text);
  }
}

TEST(InputEncoding, MarkupToUtf8DetectsThenConverts) {
  // The meta tag names Latin-1, so bytes that would be valid UTF-8 are converted one by one, each
  // growing to two bytes.
  EXPECT_EQ(MarkupToUtf8("<meta charset=iso-8859-1>\xC3\xA1"),
            "<meta charset=iso-8859-1>\xC3\x83\xC2\xA1");
  // Without a meta tag, invalid UTF-8 falls back to Windows-1252.
  EXPECT_EQ(MarkupToUtf8("Ciar\xE1n"), "Ciar\xC3\xA1n");
}

}  // namespace
}  // namespace plevorin
