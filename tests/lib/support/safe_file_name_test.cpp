/*
 * Checks that SafeFileName replaces each character a file name may not hold and leaves every other
 * byte as it is. Colon, slash and backslash each get their own replacement, while the other
 * reserved characters and control bytes, the zero byte included, become underscores. Empty text
 * gets a default name. Names made only of one or two dots turn into underscores, but three or more
 * dots are kept, as are DEL and bytes from 128 up.
 */
#include "lib/support/safe_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace plevorin {
namespace {

// text is a std::string so the zero-byte row keeps its embedded zero; a plain C string would end
// there.
TEST(SafeFileName, ReplacesWhatNoFileNameMayHold) {
  struct Row {
    const char* name;
    std::string text;
    const char* safe;
  };
  const Row rows[] = {
      {"empty", "", "_.dat"},
      {"plain", "a b.txt", "a b.txt"},
      {"colon and slash", "a:b/c", "a;b(c"},
      {"backslash", "a\\b", "a)b"},
      {"question mark", "x?y", "x_y"},
      {"reserved characters", "\"*<>|", "_____"},
      {"control characters", "tab\tnl\n", "tab_nl_"},
      {"zero byte", std::string("a\0b", 3), "a_b"},
      {"delete stays", "a\x7f", "a\x7f"},
      {"bytes from 128 stay", "été ü", "été ü"},
      {"current folder", ".", "_"},
      {"parent folder", "..", "__"},
      {"more dots are a name", "...", "..."},
      {"dots with a name", "..x", "..x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SafeFileName(row.text), row.safe);
  }
}

}  // namespace
}  // namespace plevorin
