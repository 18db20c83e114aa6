/*
 * Checks splitting a command line at blanks and joining arguments back together. Quotes keep
 * blanks inside one argument but stay part of it. Joining adds quotes only to arguments that hold
 * blanks or are empty.
 */
#include "lib/text/command_line.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

using Args = std::vector<std::string>;

// Runs of blanks count as one separator. A quote that is never closed joins nothing, so the line
// splits at its blank as usual.
TEST(CommandLine, SplitKeepsQuotedBlanksTogether) {
  struct Row {
    const char* line;
    Args arguments;
  };
  const Row rows[] = {
      {"", {}},
      {"plevorin", {"plevorin"}},
      {"plevorin  a   b ", {"plevorin", "a", "b"}},
      {"p \"key=a b\" x", {"p", "\"key=a b\"", "x"}},
      {"p [section] key=\"a b\"", {"p", "[section]", "key=\"a b\""}},
      {"p \"unclosed quote", {"p", "\"unclosed", "quote"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(SplitCommandLine(row.line), row.arguments);
  }
}

// A round trip does not restore the arguments: quotes added by JoinCommandLine stay in the split
// results, and an empty argument comes back as two quote characters.
TEST(CommandLine, JoinThenSplitGivesEachArgumentOnceQuotedWhereItHoldsBlanks) {
  const Args arguments = {"/usr/bin/plevorin", "name=Ann Lee", "", "[x]"};
  EXPECT_EQ(JoinCommandLine(arguments), "/usr/bin/plevorin \"name=Ann Lee\" \"\" [x]");
  EXPECT_EQ(SplitCommandLine(JoinCommandLine(arguments)),
            (Args{"/usr/bin/plevorin", "\"name=Ann Lee\"", "\"\"", "[x]"}));
}

}  // namespace
}  // namespace plevorin
