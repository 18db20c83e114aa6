/*
 * Checks ShownText, which escapes control bytes, DEL and backslashes as printable text and cuts
 * long text at maxBytes, appending the full byte count.
 */
#include "lib/text/message_text.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(ShownText, EscapesAndCuts) {
  struct Row {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string shown;
  };
  // A cut never splits a UTF-8 sequence: with a limit of 3, "ab\xC3\xA9z" would end inside the
  // two-byte é, so only "ab" is kept.
  const Row rows[] = {
      {"empty", "", 8, ""},
      {"plain", "Table start", 64, "Table start"},
      {"exactly at the limit", "abcd", 4, "abcd"},
      {"control bytes", std::string("a\0b\tc\x7F", 6), 64, "a\\x00b\\x09c\\x7F"},
      {"line breaks", "one\r\ntwo", 64, "one\\x0D\\x0Atwo"},
      {"backslash", "a\\x00", 64, "a\\\\x00"},
      {"long", std::string(1'048'576, 'k'), 4, "kkkk... (1048576 bytes)"},
      {"not inside a UTF-8 sequence", "ab\xC3\xA9z", 3, "ab... (5 bytes)"},
      {"UTF-8 kept whole", "Zo\xC3\xAB", 64, "Zo\xC3\xAB"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ShownText(row.text, row.maxBytes), row.shown);
  }
}

}  // namespace
}  // namespace plevorin
