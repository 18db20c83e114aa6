/*
 * Checks that BrowserCommand builds an argument list from a DesktopApp's Exec line and an address.
 * Each table row sets only app.exec on one shared DesktopApp and compares the whole resulting
 * vector.
 */
#include "lib/support/browser_command.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

using Args = std::vector<std::string>;

TEST(BrowserCommand, CutsBeforeTheDocumentCodeAndAppendsTheAddress) {
  struct Row {
    const char* name;
    const char* exec;
    const char* address;
    Args args;
  };
  // The rows show several rules. The address is split on spaces, and it adds no argument when it
  // is empty. %% becomes one percent sign, %d and %m print nothing, and an Exec line that is only
  // a code yields no arguments at all.
  const Row rows[] = {
      // 'prog -url "%1"' keeps its trailing space: the address comes after two spaces, which
      // a command line reads as one separator.
      {"quoted code", "prog -url \"%u\"", "http://a.org/", {"prog", "-url", "http://a.org/"}},
      {"later arguments dropped", "prog %U --new-tab", "x", {"prog", "x"}},
      {"code inside an argument", "prog --url=%f", "x", {"prog", "--url=", "x"}},
      {"no code", "prog --new-window", "x", {"prog", "--new-window", "x"}},
      {"address with spaces", "prog %u", "http://a.org/a b  c", {"prog", "http://a.org/a", "b",
                                                                  "c"}},
      {"empty address", "prog %u", "", {"prog"}},
      {"percent sign kept", "prog --p=100%% %u", "x", {"prog", "--p=100%", "x"}},
      {"name and file", "prog --class=%c %k %u", "x", {"prog", "--class=Web", "/a.desktop", "x"}},
      {"icon", "prog %i %u", "x", {"prog", "--icon", "web", "x"}},
      {"deprecated codes vanish", "prog %d %m %u", "x", {"prog", "x"}},
      {"only a code", "%u", "x", {}},
  };
  // Name, icon and file stay fixed for every row. They are what %c, %i and %k expand to in the
  // rows above: "Web", "--icon web" and "/a.desktop".
  DesktopApp app;
  app.name = "Web";
  app.icon = "web";
  app.file = "/a.desktop";
  for (const Row& row : rows) {
    // SCOPED_TRACE adds the row name to any failure message, so a mismatch points at its case.
    SCOPED_TRACE(row.name);
    app.exec = row.exec;
    EXPECT_EQ(BrowserCommand(app, row.address), row.args);
  }
}

}  // namespace
}  // namespace plevorin
