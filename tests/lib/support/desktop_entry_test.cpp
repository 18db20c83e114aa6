/*
 * Tests the desktop-entry helpers. SplitExecLine splits an Exec value into arguments by its
 * quoting rules. ReadDesktopEntryKey reads one key from one group of a file written into a
 * TempTree. SplitDesktopList splits a semicolon-separated list.
 */
#include "lib/support/desktop_entry.h"

#include <gtest/gtest.h>

#include "tests/lib/support/temp_tree.h"

namespace plevorin {
namespace {

using Args = std::vector<std::string>;

TEST(SplitExecLine, FollowsTheQuotingRules) {
  struct Row {
    const char* name;
    const char* exec;
    Args args;
  };
  // Quotes keep spaces in one argument and join the word around them. Inside quotes, a backslash
  // escapes a quote, a backslash or a dollar sign. Empty quotes give an empty argument, and quoted
  // codes such as %u come back unquoted.
  const Row rows[] = {
      {"empty", "", {}},
      {"plain", "firefox %u", {"firefox", "%u"}},
      {"runs of spaces", "  a   b ", {"a", "b"}},
      {"quoted space", "\"/opt/my browser/run\" -x", {"/opt/my browser/run", "-x"}},
      {"escapes in quotes", "a \"q\\\"uo\\\\te\\$\"", {"a", "q\"uo\\te$"}},
      {"empty quotes", "a \"\" b", {"a", "", "b"}},
      {"quote inside a word", "--x=\"a b\"c", {"--x=a bc"}},
      {"quoted code", "prog -url \"%u\"", {"prog", "-url", "%u"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SplitExecLine(row.exec), row.args);
  }
}

TEST(ReadDesktopEntryKey, ReadsOneKeyOfOneGroup) {
  TempTree tree;
  // The file puts an Exec key in another group first, a localised Name[de] before Name, and spaces
  // around '='. These check that only the named group and exact key are read.
  const auto file = tree.Write("app.desktop",
                              "# comment\n[Other]\nExec=wrong\n[Desktop Entry]\nName[de]=Nein\n"
                              "Name = Browser\nExec=run\\sit \\\\x\nEmpty=\n");
  EXPECT_EQ(ReadDesktopEntryKey(file, "Desktop Entry", "Name"), "Browser");
  EXPECT_EQ(ReadDesktopEntryKey(file, "Desktop Entry", "Exec"), "run it \\x");
  EXPECT_EQ(ReadDesktopEntryKey(file, "Desktop Entry", "Empty"), "");
  // A missing key gives nullopt while an empty value gives "", so callers can tell the two apart.
  EXPECT_EQ(ReadDesktopEntryKey(file, "Desktop Entry", "Icon"), std::nullopt);
  EXPECT_EQ(ReadDesktopEntryKey(file, "Other", "Exec"), "wrong");
  EXPECT_EQ(ReadDesktopEntryKey(tree.Root() / "missing", "Desktop Entry", "Name"), std::nullopt);
}

TEST(SplitDesktopList, DropsEmptyItems) {
  // Empty items between or after semicolons are dropped, and an empty list gives no items.
  EXPECT_EQ(SplitDesktopList("a.desktop;;b.desktop;"), (Args{"a.desktop", "b.desktop"}));
  EXPECT_EQ(SplitDesktopList(""), Args{});
}

}  // namespace
}  // namespace plevorin
