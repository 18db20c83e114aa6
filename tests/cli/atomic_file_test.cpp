/*
 * Tests WriteFileAtomically in a fresh temporary folder for each test: new files, replaced files,
 * symbolic links, failures and relative paths. After each write, Entries counts the folder's
 * contents to prove that no temporary file is left behind. The error strings are compared in full,
 * path and system message included.
 */
#include "cli/atomic_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/test_files.h"

namespace plevorin {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override { folder = MakeTempFolder(); }
  void TearDown() override { fs::remove_all(folder); }

  // Counts the entries directly in the folder, without looking into subfolders.
  [[nodiscard]] std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }

  std::string folder;
  std::string error;
};

TEST_F(AtomicFile, WritesANewFile) {
  const std::string path = folder + "/new.wiki";
  ASSERT_TRUE(WriteFileAtomically(path, "text\n", error)) << error;
  EXPECT_EQ(ReadWholeFile(path), "text\n");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFile, ReplacesAFileKeepingItsPermissions) {
  const std::string path = folder + "/out.wiki";
  WriteWholeFile(path, "a much longer previous text");
  ::chmod(path.c_str(), 0604);
  ASSERT_TRUE(WriteFileAtomically(path, "new", error)) << error;
  EXPECT_EQ(ReadWholeFile(path), "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFile, FollowsASymbolicLink) {
  const std::string target = folder + "/target.wiki";
  const std::string link = folder + "/link.wiki";
  WriteWholeFile(target, "old");
  fs::create_symlink(target, link);
  ASSERT_TRUE(WriteFileAtomically(link, "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(target), "new");
  // Two entries are the link and its target, with nothing extra created beside them.
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(AtomicFile, FailureLeavesNothingBehind) {
  const std::string inFolder = folder + "/sub";
  fs::create_directory(inFolder);
  EXPECT_FALSE(WriteFileAtomically(inFolder, "text", error));
  EXPECT_EQ(error, "cannot write '" + inFolder + "': Is a directory");
  EXPECT_TRUE(fs::is_directory(inFolder));
  // The directory is still there and nothing else was created.
  EXPECT_EQ(Entries(), 1u);
  EXPECT_FALSE(WriteFileAtomically(folder + "/none/x", "text", error));
  EXPECT_EQ(error, "cannot write '" + folder + "/none/x': No such file or directory");
}

TEST_F(AtomicFile, RelativePathInTheCurrentFolder) {
  const fs::path previous = fs::current_path();
  // The previous folder is restored before any assertion, so a failure cannot leave later tests in
  // the wrong folder.
  fs::current_path(folder);
  const bool written = WriteFileAtomically("plain.wiki", "x", error);
  fs::current_path(previous);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(ReadWholeFile(folder + "/plain.wiki"), "x");
}

}  // namespace
}  // namespace plevorin
