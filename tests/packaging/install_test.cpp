// The desktop entry passes the freedesktop validator, and an install of this build tree puts
// the programs, the entry and its icon where a desktop finds them, under the names the entry
// uses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/test_files.h"

namespace plevorin {
namespace {

using std::chrono::seconds;

// The value of `key` in the entry's lines ("Exec=plevorin" gives "plevorin" for "Exec").
std::string EntryValue(const std::string& entry, const std::string& key) {
  std::istringstream lines(entry);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return {};
}

TEST(DesktopEntryTest, PassesTheValidator) {
  if (!FindProgram("desktop-file-validate")) {
    GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils, "
                    "scripts/install-deps)";
  }
  const std::optional<ProgramRun> run =
      RunProgram({"desktop-file-validate", PLEVORIN_DESKTOP_ENTRY}, seconds(30));
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->status, 0) << run->out << run->err;
  EXPECT_EQ(run->out, "") << "no hints either";
}

TEST(InstallTest, PutsTheProgramsTheDesktopEntryAndItsIconUnderThePrefix) {
  const std::filesystem::path prefix = MakeTempFolder();
  const std::optional<ProgramRun> run = RunProgram(
      {PLEVORIN_CMAKE, "--install", PLEVORIN_BUILD_DIR, "--prefix", prefix.string()}, seconds(120));
  ASSERT_TRUE(run.has_value());
  ASSERT_EQ(run->status, 0) << run->out << run->err;

  for (const char* program : {"plevorin", "plevorin-convert"}) {
    EXPECT_EQ(access((prefix / "bin" / program).c_str(), X_OK), 0) << program;
  }
  const std::string entry = ReadWholeFile(prefix / "share/applications/plevorin.desktop");
  ASSERT_NE(entry, "");
  const std::string exec = EntryValue(entry, "Exec");
  EXPECT_EQ(access((prefix / "bin" / exec.substr(0, exec.find(' '))).c_str(), X_OK), 0)
      << "Exec=" << exec;
  const std::string icon = EntryValue(entry, "Icon");
  EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share/icons/hicolor/scalable/apps" /
                                               (icon + ".svg")))
      << "Icon=" << icon;
  std::filesystem::remove_all(prefix);
}

}  // namespace
}  // namespace plevorin
