#include "lib/text/lines.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, BreaksAtCarriageReturnLineFeedOrBoth) {
  struct {
    const char* name;
    std::string_view text;
    Lines lines;
  } const cases[] = {
      {"empty", "", {}},
      {"one line", "<tr>", {"<tr>"}},
      {"line feed", "a\nb", {"a", "b"}},
      {"carriage return", "a\rb", {"a", "b"}},
      {"both", "a\r\nb", {"a", "b"}},
      {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"trailing break opens no line", "a\r\n", {"a"}},
      {"empty lines kept", "a\n\nb\r\n\r\n", {"a", "", "b", ""}},
      {"line feed then carriage return is two breaks", "a\n\rb", {"a", "", "b"}},
      {"only a break", "\r\n", {""}},
      {"leading break", "\nb", {"", "b"}},
      {"utf-8 bytes unchanged", "Zo\xC3\xAB\r\nK\xC3\xB6nig", {"Zo\xC3\xAB", "K\xC3\xB6nig"}},
      {"zero byte is an ordinary byte",
       std::string_view("a\0b\nc", 5),
       {std::string("a\0b", 3), "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

}  // namespace
}  // namespace plevorin
