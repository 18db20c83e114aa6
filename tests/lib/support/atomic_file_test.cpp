/*
 * Checks WriteFileAtomically. It replaces a file's contents and reports failure through an error
 * string. Each test works in a fresh temporary folder and counts the folder's entries afterwards
 * to show that no extra file is left behind. The cases cover new files, kept permissions, and
 * symbolic links followed to their final target while the links stay links. They also cover pipes
 * and FIFOs written to directly instead of replaced, names up to 255 bytes, and failures.
 */
#include "lib/support/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_files.h"

namespace plevorin {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override { folder = MakeTempFolder(); }
  void TearDown() override { fs::remove_all(folder); }

  // Counts only the folder's direct entries, without descending into subfolders.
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
  // The old text is longer than the new one, so any leftover tail would show. The permission 0604
  // must survive the replacement.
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
  // Only the target and the link remain, so no temporary file is left.
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(AtomicFile, LinksStayLinksWhereverTheyLead) {
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link name, target as written
    std::string written;                                     // the file that gets the text
  };
  // A dangling link gets its target created, a chain is followed to its last file, and an absolute
  // target in a subfolder is written in place.
  const std::vector<Row> rows = {
      {"dangling link, relative target", {{"out.wiki", "new.wiki"}}, "new.wiki"},
      {"chain of links", {{"out.wiki", "mid.wiki"}, {"mid.wiki", "end.wiki"}}, "end.wiki"},
      {"absolute target in a subfolder", {{"out.wiki", folder + "/sub/deep.wiki"}}, "sub/deep.wiki"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(folder);
    fs::create_directories(folder + "/sub");
    for (const auto& [link, target] : row.links) fs::create_symlink(target, folder + "/" + link);
    ASSERT_TRUE(WriteFileAtomically(folder + "/out.wiki", "new", error)) << error;
    for (const auto& [link, target] : row.links) EXPECT_TRUE(fs::is_symlink(folder + "/" + link));
    EXPECT_EQ(ReadWholeFile(folder + "/" + row.written), "new");
    // symlink_status does not follow links, so this checks that the written file is a regular file
    // and was not replaced by a link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + "/" + row.written)));
  }
}

TEST_F(AtomicFile, ALinkLoopIsAnError) {
  fs::create_symlink("b", folder + "/a");
  fs::create_symlink("a", folder + "/b");
  // The loop makes the write fail with the system's message, and no new entry is left.
  EXPECT_FALSE(WriteFileAtomically(folder + "/a", "text", error));
  EXPECT_EQ(error, "cannot write '" + folder + "/a': Too many levels of symbolic links");
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(AtomicFile, PipesAreWrittenNotReplaced) {
  const std::string fifo = folder + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = folder + "/to-fifo";
  fs::create_symlink(fifo, link);
  // Opened for reading without waiting, so the write finds a reader.
  const int fifoReader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fifoReader, 0);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // What /dev/stdout stands for when the output is a pipe: a link that names no path.
  const std::string procLink = "/proc/self/fd/" + std::to_string(pipeEnds[1]);

  // The FIFO is reached through a link and the pipe through a /proc link. Both must be written
  // into rather than replaced.
  ASSERT_TRUE(WriteFileAtomically(link, "to the fifo", error)) << error;
  ASSERT_TRUE(WriteFileAtomically(procLink, "to the pipe", error)) << error;

  char buffer[64] = {};
  // Each read returns exactly what was written, which shows the text reached the reader.
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(::read(fifoReader, buffer, 64))),
            "to the fifo");
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(::read(pipeEnds[0], buffer, 64))),
            "to the pipe");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Entries(), 2u);
  ::close(fifoReader);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

TEST_F(AtomicFile, NamesUpToTheLimitWork) {
  // Tries names of 248 and 255 bytes, the latter the common per-component maximum on Linux file
  // systems. Each must work both for a new file and for replacing one.
  for (const std::size_t length : {std::size_t{248}, std::size_t{255}}) {
    SCOPED_TRACE(length);
    const std::string path = folder + "/" + std::string(length - 5, 'n') + ".wiki";
    ASSERT_TRUE(WriteFileAtomically(path, "text", error)) << error;
    EXPECT_EQ(ReadWholeFile(path), "text");
    ASSERT_TRUE(WriteFileAtomically(path, "again", error)) << error;
    EXPECT_EQ(ReadWholeFile(path), "again");
    fs::remove(path);
    EXPECT_EQ(Entries(), 0u);
  }
}

TEST_F(AtomicFile, FailureLeavesNothingBehind) {
  const std::string inFolder = folder + "/sub";
  fs::create_directory(inFolder);
  // Writing onto a directory fails and leaves the directory in place. A missing parent folder
  // fails with the "No such file or directory" text.
  EXPECT_FALSE(WriteFileAtomically(inFolder, "text", error));
  EXPECT_EQ(error, "cannot write '" + inFolder + "': Is a directory");
  EXPECT_TRUE(fs::is_directory(inFolder));
  EXPECT_EQ(Entries(), 1u);
  EXPECT_FALSE(WriteFileAtomically(folder + "/none/x", "text", error));
  EXPECT_EQ(error, "cannot write '" + folder + "/none/x': No such file or directory");
}

TEST_F(AtomicFile, RelativePathInTheCurrentFolder) {
  const fs::path previous = fs::current_path();
  // The working folder is restored before the assertion, since a failed ASSERT returns early and
  // would leave it changed.
  fs::current_path(folder);
  const bool written = WriteFileAtomically("plain.wiki", "x", error);
  fs::current_path(previous);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(ReadWholeFile(folder + "/plain.wiki"), "x");
}

}  // namespace
}  // namespace plevorin
