#include "lib/text/normalise.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(TrimSpaces, FlagsCombine) {
  struct Row {
    const char* text;
    int flags;
    const char* expected;
  };
  const Row rows[] = {
      {"", 7, ""},
      {"  a   b  ", 7, "a b"},
      {"  a   b  ", 1, "a   b  "},
      {"  a   b  ", 2, "  a   b"},
      {"  a   b  ", 4, " a b "},
      {"\t\r\na\x01", 3, "a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flags);
    EXPECT_EQ(TrimSpaces(row.text, row.flags), row.expected);
  }
  EXPECT_EQ(TrimBlanks(" \n x y \t"), "x y");
}

TEST(DecodeQuoteEntities, SixFormsWithExactCase) {
  EXPECT_EQ(DecodeQuoteEntities("&#034;a&#34;b&quot;c&#039;d&#39;e&apos;"), "\"a\"b\"c'd'e'");
  EXPECT_EQ(DecodeQuoteEntities("&QUOT;"), "&QUOT;");
  EXPECT_EQ(DecodeQuoteEntities("&amp;quot;"), "&amp;quot;");
  EXPECT_EQ(DecodeQuoteEntities("&nbsp;"), "&nbsp;");
}

TEST(NbspTrim, OneEntityAtEachEnd) {
  struct Row {
    const char* text;
    const char* expected;
  };
  const Row rows[] = {
      {"", ""},
      {"&nbsp;Bob&nbsp;", "Bob"},
      {"&nbsp;&nbsp;x", "&nbsp;x"},
      {"x&nbsp;&nbsp;", "x&nbsp;&nbsp;"},
      {"&nbsp;", ""},
      {" a&nbsp;b ", "a&nbsp;b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(NbspTrim(row.text), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
