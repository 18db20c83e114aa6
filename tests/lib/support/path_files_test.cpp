/*
 * Checks file and folder queries: the running program's folder, whether a path names an existing
 * folder or file, the deepest existing folder at the start of a path, and reading a byte range of
 * an open file as text. A fixture builds a small tree under the temporary folder and removes it
 * afterwards.
 */
#include "lib/support/path_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "lib/text/replace.h"

namespace plevorin {
namespace {

namespace fs = std::filesystem;

// A folder tree of its own under the temporary folder, removed afterwards:
//   <root>/dir/sub/
//   <root>/dir/file.txt
class PathFilesTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps separate runs from sharing one tree.
    root_ = fs::temp_directory_path() /
            ("plevorin_path_files_" + std::to_string(std::random_device{}()));
    fs::create_directories(root_ / "dir" / "sub");
    WriteFile("dir/file.txt", "hello world");
  }
  void TearDown() override {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(root_, error);
  }

  void WriteFile(const std::string& name, const std::string& content) {
    std::ofstream(root_ / name, std::ios::binary) << content;
  }
  // The path below the tree's root as a text, with "/" as separator.
  std::string At(const std::string& below) const { return root_.string() + "/" + below; }

  fs::path root_;
};

// The folder is absolute, ends in a slash and holds this test's own executable.
TEST(ProgramFolder, HoldsTheRunningProgram) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.front(), '/');
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(FolderExists(folder));
  EXPECT_TRUE(FileExists(folder + "support_path_files_test"));
}

// Backslashes work as separators, and a file path with a trailing separator counts as neither
// folder nor file.
TEST_F(PathFilesTree, FolderAndFileExist) {
  struct Row {
    const char* name;
    std::string path;
    bool folder;
    bool file;
  };
  const Row rows[] = {
      {"empty", "", false, false},
      {"missing", At("missing"), false, false},
      {"folder", At("dir"), true, false},
      {"folder with trailing separator", At("dir/sub/"), true, false},
      {"file", At("dir/file.txt"), false, true},
      {"file as a folder", At("dir/file.txt/"), false, false},
      {"backslashes", ReplaceAll("/", "\\", At("dir/sub")), true, false},
      {"file with backslashes", ReplaceAll("/", "\\", At("dir/file.txt")), false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FolderExists(row.path), row.folder);
    EXPECT_EQ(FileExists(row.path), row.file);
  }
}

// Relative texts, URLs, shares and "/" give "/", and a drive path gives empty. Otherwise the
// result is the deepest existing folder, ending in a slash, with doubled separators folded.
TEST_F(PathFilesTree, ExistingFolderOfIsTheLongestExistingPrefix) {
  struct Row {
    const char* name;
    std::string path;
    std::string folder;
  };
  const Row rows[] = {
      {"empty is relative", "", "/"},
      {"relative", "dir\\sub", "/"},
      {"url is relative", "http://host/a", "/"},
      {"drive", "c:\\dir", ""},
      {"top folder", "/", "/"},
      {"share", "\\\\server\\share", "/"},
      {"whole path exists", At("dir/sub"), At("dir/sub/")},
      {"missing tail", At("dir/sub/missing/x"), At("dir/sub/")},
      {"file", At("dir/file.txt"), At("dir/")},
      {"backslashes", ReplaceAll("/", "\\", At("dir/sub/missing")), At("dir/sub/")},
      {"doubled separators", At("/dir//sub"), At("dir/sub/")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ExistingFolderOf(row.path), row.folder);
  }
}

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

class ReadFileRangeTest : public PathFilesTree {
 protected:
  // The file is opened for reading in binary mode, and the deleter closes it when the pointer goes
  // out of scope.
  FilePtr Open(const std::string& name, const std::string& content) {
    WriteFile(name, content);
    return FilePtr(std::fopen(At(name).c_str(), "rb"), &std::fclose);
  }
};

// A count past the end gives what remains. A count of zero or less, a negative offset, or an
// offset at or past the end gives empty.
TEST_F(ReadFileRangeTest, RangesOfAFile) {
  const FilePtr file = Open("text.txt", "hello world");
  ASSERT_NE(file, nullptr);
  struct Row {
    std::int64_t offset;
    std::int32_t count;
    const char* text;
  };
  const Row rows[] = {
      {0, 0, ""},  {0, -1, ""},  {0, 5, "hello"}, {6, 5, "world"},        {6, 100, "world"},
      {11, 5, ""}, {500, 5, ""}, {-1, 5, ""},     {0, 11, "hello world"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.offset) + "+" + std::to_string(row.count));
    EXPECT_EQ(ReadFileRange(file.get(), row.offset, row.count), row.text);
  }
}

// With nothing to read, the file position is not moved.
TEST_F(ReadFileRangeTest, CountZeroLeavesTheFileAlone) {
  const FilePtr file = Open("text.txt", "hello world");
  ASSERT_EQ(std::fseek(file.get(), 3, SEEK_SET), 0);
  EXPECT_EQ(ReadFileRange(file.get(), 6, 0), "");
  EXPECT_EQ(std::ftell(file.get()), 3);
}

// A null file and a file opened only for writing both give empty.
TEST_F(ReadFileRangeTest, NoFileGivesEmpty) {
  EXPECT_EQ(ReadFileRange(nullptr, 0, 10), "");
  const FilePtr writeOnly(std::fopen(At("out.txt").c_str(), "wb"), &std::fclose);
  ASSERT_NE(writeOnly, nullptr);
  EXPECT_EQ(ReadFileRange(writeOnly.get(), 0, 10), "");
}

// Ten thousand bytes span more than one chunk. The second call asks for more than remains and gets
// the tail from offset 4000.
TEST_F(ReadFileRangeTest, ReadsAcrossChunks) {
  std::string content;
  for (int i = 0; i < 10'000; ++i) content += static_cast<char>('a' + i % 26);
  const FilePtr file = Open("big.txt", content);
  EXPECT_EQ(ReadFileRange(file.get(), 100, 9'000), content.substr(100, 9'000));
  EXPECT_EQ(ReadFileRange(file.get(), 4'000, 20'000), content.substr(4'000));
}

TEST_F(ReadFileRangeTest, TextEndsAtTheFirstZeroByte) {
  std::string content(10'000, 'x');
  content[5'000] = '\0';
  const FilePtr file = Open("zero.bin", content);
  // The zero byte lies in the second chunk; nothing after it may be glued on.
  EXPECT_EQ(ReadFileRange(file.get(), 0, 10'000), content.substr(0, 5'000));
  // Starting just past the zero byte reads normally again.
  EXPECT_EQ(ReadFileRange(file.get(), 5'001, 10), std::string(10, 'x'));
  const FilePtr shortFile = Open("short.bin", std::string("ab\0cd", 5));
  EXPECT_EQ(ReadFileRange(shortFile.get(), 0, 5), "ab");
}

}  // namespace
}  // namespace plevorin
