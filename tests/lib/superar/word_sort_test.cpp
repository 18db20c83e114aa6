#include "lib/superar/word_sort.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(SortWords, NaturalOrderIgnoringCase) {
  struct Row {
    const char* text;
    const char* join;
    const char* list;
    const char* listSeparator;
    const char* expected;
  };
  const Row rows[] = {
      {"", ",", "", "aaa", ""},
      {"b a, 10 9", ",", "", "aaa", "9,10,a,b"},
      {"Beta alpha ALPHA", " ", "", "aaa", "alpha ALPHA Beta"},
      {"x;y z;w", "+", ";", "|", "w+x+y z"},
      {"c--b-a", "/", "--|-", "|", "a/b/c"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(SortWords(row.text, row.join, row.list, row.listSeparator), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
