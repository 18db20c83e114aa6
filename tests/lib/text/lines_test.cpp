#include "lib/text/lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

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

// The plain reading of the rule, one byte at a time.
Lines ReferenceLines(std::string_view text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '\r' && text[i] != '\n') {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

// The next line feed is remembered from line to line; every mix of breaks must still give what
// the plain reading gives.
TEST(SplitLines, AnyMixOfBreaksSplitsAsTheByteByByteReading) {
  const char* const pieces[] = {"a", "bc", "\r", "\n", "\r\n", "\n\r", "\r\r"};
  std::mt19937 random(5);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = static_cast<int>(random() % 12); n > 0; --n) {
      text += pieces[random() % std::size(pieces)];
    }
    SCOPED_TRACE(::testing::PrintToString(text));
    ASSERT_EQ(SplitLines(text), ReferenceLines(text));
  }
}

// Many lines that end in a carriage return alone, before a single line feed at the very end: a
// split that looked for the next line feed afresh from every line would scan the rest of the
// text once per line, some two million million bytes here: the better part of a minute instead
// of well under a second.
TEST(SplitLines, ManyCarriageReturnLinesBeforeOneLineFeed) {
  constexpr int kLines = 1'000'000;
  std::string text;
  for (int i = 0; i < kLines; ++i) {
    text += std::to_string(i % 1000);
    text += '\r';
  }
  text += "last\n";
  const Lines lines = SplitLines(text);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines) + 1);
  EXPECT_EQ(lines.front(), "0");
  EXPECT_EQ(lines[123'456], "456");
  EXPECT_EQ(lines[kLines - 1], "999");
  EXPECT_EQ(lines.back(), "last");
}

}  // namespace
}  // namespace plevorin
