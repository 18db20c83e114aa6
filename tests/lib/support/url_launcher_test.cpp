/*
 * Runs UrlLauncher against a private XDG tree whose default "text/html" application is a shell
 * script that writes each argument it receives on its own line. The fixture points the XDG
 * variables at the tree, Associate writes the desktop entry and mimeapps.list, and Recorded waits
 * for the script's output. The tests cover how the Exec line's document argument is filled in,
 * what happens when no usable association exists, and the error raised when the program cannot
 * start.
 */
#include "lib/support/url_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/lib/support/temp_tree.h"

namespace plevorin {
namespace {

using Args = std::vector<std::string>;

// An XDG tree whose "text/html" application is a script that records its arguments.
class UrlLauncherTest : public testing::Test {
 protected:
  // Environment variables belong to the whole process, so every test overwrites all four before
  // the launcher looks anything up.
  UrlLauncherTest() {
    setenv("XDG_CONFIG_HOME", (tree_.Root() / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (tree_.Root() / "etc").c_str(), 1);
    setenv("XDG_DATA_HOME", (tree_.Root() / "home").c_str(), 1);
    setenv("XDG_DATA_DIRS", (tree_.Root() / "usr").c_str(), 1);
    record_ = tree_.Root() / "args.txt";
    // The script writes a ".part" file and then renames it, so the record appears whole at once
    // and Recorded never reads a half-written list.
    script_ = tree_.Write("bin/browser",
                          "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                              record_.string() + ".part\nmv " + record_.string() + ".part " +
                              record_.string() + "\n");
    // Without the execute bits the script could not start, and every launch test would hit the
    // error path instead.
    chmod(script_.c_str(), 0755);
  }

  // exec becomes the Exec= value as given, so each test controls quoting and field codes directly.
  void Associate(const std::string& exec) {
    tree_.Write("home/applications/browser.desktop",
                "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec + "\n");
    tree_.Write("config/mimeapps.list", "[Default Applications]\ntext/html=browser.desktop\n");
  }

  // The arguments the script recorded, waiting up to five seconds for it.
  Args Recorded() const {
    // The script may still be running when Open returns, so this polls every 10 ms for up to five
    // seconds. If the file never appears, the stream stays closed and the empty list fails the
    // caller's comparison.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Args args;
    std::ifstream in(record_);
    for (std::string line; std::getline(in, line);) args.push_back(line);
    return args;
  }

  TempTree tree_;
  std::filesystem::path record_;
  std::filesystem::path script_;
  UrlLauncher launcher_;
};

// A fresh launcher holds an empty address and the default show command.
TEST_F(UrlLauncherTest, ShowCommandDefaultsToShowDefault) {
  EXPECT_EQ(launcher_.UrlShowCommand(), TUrlShowCmd::ssShowDefault);
  EXPECT_EQ(launcher_.Url(), "");
}

// The quotes around %u are removed, and the address arrives as one argument in that place.
TEST_F(UrlLauncherTest, QuotedDocumentArgumentIsReplacedByTheAddress) {
  Associate(script_.string() + " -url \"%u\"");
  launcher_.SetUrl("https://example.org/");
  launcher_.Open();
  EXPECT_EQ(Recorded(), (Args{"-url", "https://example.org/"}));
}

// With no field code in the Exec line, the address is added after the existing arguments.
TEST_F(UrlLauncherTest, WithoutDocumentArgumentTheAddressComesLast) {
  Associate(script_.string() + " --new-window");
  launcher_.SetUrl("https://example.org/");
  launcher_.Open();
  EXPECT_EQ(Recorded(), (Args{"--new-window", "https://example.org/"}));
}

// The address is split at blanks, so one space yields two arguments.
TEST_F(UrlLauncherTest, AddressWithSpacesArrivesAsSeveralArguments) {
  Associate(script_.string() + " %U");
  launcher_.SetUrl("https://example.org/a b");
  launcher_.Open();
  EXPECT_EQ(Recorded(), (Args{"https://example.org/a", "b"}));
}

// A missing association and an entry without an Exec line both make Open return quietly. The short
// sleep gives a wrongly started script time to write before the test checks that no record exists.
TEST_F(UrlLauncherTest, NoAssociationDoesNothing) {
  launcher_.SetUrl("https://example.org/");
  EXPECT_NO_THROW(launcher_.Open());
  tree_.Write("home/applications/browser.desktop", "[Desktop Entry]\nName=No command\n");
  tree_.Write("config/mimeapps.list", "[Default Applications]\ntext/html=browser.desktop\n");
  EXPECT_NO_THROW(launcher_.Open());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(record_));
}

// A missing path, a file without execute rights, an unknown command name and an Exec holding only
// a field code all raise runtime_error with the same message. ADD_FAILURE flags any case where
// Open returns normally.
TEST_F(UrlLauncherTest, ProgramThatCannotStartRaisesTheMessage) {
  const auto notExecutable = tree_.Write("bin/plain-file", "not a program");
  for (const std::string& exec :
       {(tree_.Root() / "bin/missing").string() + " %u", notExecutable.string() + " %u",
        std::string("no-such-browser-on-path %u"), std::string("%u")}) {
    SCOPED_TRACE(exec);
    Associate(exec);
    try {
      launcher_.Open();
      ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Couldn't launch default browser");
    }
  }
}

}  // namespace
}  // namespace plevorin
