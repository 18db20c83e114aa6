/*
 * Checks shortening a path text to a byte limit by replacing a middle part with a mark, keeping
 * the root and the end and never leaving part of a multi-byte character.
 */
#include "lib/support/path_shorten.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lib/text/text_pieces.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

// Decodes one character at a time and fails on the first invalid sequence.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8(text, i);
    if (!c.valid) return false;
    i += static_cast<std::size_t>(c.length);
  }
  return true;
}

// The cut starts right after the root: at maxLen 20, c:\folder\subfolder\file.txt keeps c:\, the
// two-byte mark and the last 15 bytes. Without a root the beginning is lost. A limit below the
// mark's length keeps as much of the mark as fits, but a multi-byte mark that does not fit gives
// empty.
TEST(ShortenPath, RootStaysMiddleGivesWay) {
  struct Row {
    const char* name;
    const char* text;
    std::int32_t maxLen;
    const char* mark;
    const char* shortened;
  };
  const Row rows[] = {
      {"empty", "", 5, "..", ""},
      {"short enough", "abc", 5, "..", "abc"},
      {"exactly maxLen", "abcde", 5, "..", "abcde"},
      {"drive path", "c:\\folder\\subfolder\\file.txt", 20, "..", "c:\\..folder\\file.txt"},
      {"share", "\\\\server\\share\\very\\long\\path", 12, "..", "\\\\server\\..h"},
      {"url", "http://host/a/very/long/name.htm", 24, "..", "http://host/..g/name.htm"},
      {"no path loses its beginning", "abcdefghij", 6, "..", "..ghij"},
      {"empty mark", "c:\\folder\\file.txt", 10, "", "c:\\ile.txt"},
      {"room for the mark only", "abcdef", 2, "..", ".."},
      {"less room than the mark", "abcdef", 1, "..", "."},
      {"zero", "abcdef", 0, "..", ""},
      {"negative", "abcdef", -5, "..", ""},
      {"short text, negative maxLen", "a", -2147483647 - 1, "..", ""},
      {"cut inside a character drops all of it", "c:\\abé.txt", 10, "..", "c:\\...txt"},
      {"multi-byte mark is never split", "abcdef", 2, "…", ""},
      {"multi-byte mark", "abcdef", 4, "…", "…f"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ShortenPath(row.text, row.maxLen, row.mark), row.shortened);
  }
}

// Each limit from zero to one past the length is tried. The result never exceeds the limit and is
// valid UTF-8, and from 10 bytes up it starts with c:\.. and ends with a tail of the original.
TEST(ShortenPath, EveryLengthKeepsTheEndAndWholeCharacters) {
  const std::string text = "c:\\Dossier été\\Ünïcödé\\naïve fïlé.txt";
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t maxLen = 0; maxLen <= length + 1; ++maxLen) {
    SCOPED_TRACE(maxLen);
    const std::string shortened = ShortenPath(text, maxLen, "..");
    EXPECT_LE(std::ssize(shortened), maxLen);
    EXPECT_TRUE(IsValidUtf8(shortened));
    if (maxLen >= length) {
      EXPECT_EQ(shortened, text);
    } else if (maxLen >= 10) {
      EXPECT_TRUE(StartsWith("c:\\..", shortened, true));
      EXPECT_TRUE(EndsWith(shortened.substr(5), text, true));
    }
  }
}

}  // namespace
}  // namespace plevorin
