/*
 * Checks path texts that may use either separator: which count as absolute, where the root ends,
 * stripping trailing separators, splitting into folder and name, joining two parts, and making
 * separators uniform. Roots are a drive with a separator, a doubled separator with a server, or a
 * scheme with two separators and a host.
 */
#include "lib/support/path_text.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

// Only a drive followed by a separator, or a leading pair of like separators, is absolute; a mixed
// pair, a single separator, a bare drive and a scheme are not.
TEST(IsAbsolutePath, DrivesSharesAndTheRest) {
  struct Row {
    const char* path;
    bool absolute;
  };
  const Row rows[] = {
      {"", false},
      {"c:", false},
      {"c:dir", false},
      {"dir\\file", false},
      {"\\dir", false},
      {"/home/user", false},
      {"abcd://host/a", false},
      {"c:\\", true},
      {"C:/dir", true},
      {"\\\\server\\share", true},
      {"//server/share", true},
      {"\\/server", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(IsAbsolutePath(row.path), row.absolute);
  }
}

// PathRootEnd gives the 1-based position just after the root, or 1 when there is none. A share
// root runs through the separator after the server, so \\server\share\x gives 10.
TEST(PathRootEnd, EachKindOfRoot) {
  struct Row {
    const char* path;
    std::int32_t end;
    const char* root;
  };
  const Row rows[] = {
      {"", 1, ""},
      {"dir\\file", 1, ""},
      {"c:dir", 1, ""},
      {"/home/user", 1, ""},
      {"c:\\dir", 4, "c:\\"},
      {"C:/dir", 4, "C:/"},
      {"c:\\", 4, "c:\\"},
      {"\\\\server\\share\\x", 10, "\\\\server\\"},
      {"//server/share/x", 10, "//server/"},
      {"\\\\server", 9, "\\\\server"},
      {"abcd://host/a/b", 13, "abcd://host/"},
      {"ABCD:\\\\host\\a", 13, "ABCD:\\\\host\\"},
      {"abcd://host", 12, "abcd://host"},
      // The scheme rule wins over the drive rule and may sit anywhere in the text.
      {"c:\\\\server\\x", 12, "c:\\\\server\\"},
      {"dir\\x://host/y", 14, "dir\\x://host/"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(PathRootEnd(row.path), row.end);
    EXPECT_EQ(PathRoot(row.path), row.root);
  }
}

// Separators are stripped from the end but never from inside the root. A lone separator is not a
// root, so it strips to empty.
TEST(StripTrailingSeparators, KeepsTheRoot) {
  struct Row {
    const char* path;
    const char* stripped;
  };
  const Row rows[] = {
      {"", ""},
      {"dir", "dir"},
      {"dir\\/\\", "dir"},
      {"\\", ""},
      {"c:\\dir\\", "c:\\dir"},
      {"c:\\", "c:\\"},
      {"c:\\\\", "c:\\\\"},  // "c:" and two separators read as a scheme root
      {"\\\\server\\", "\\\\server\\"},
      {"\\\\server\\share\\", "\\\\server\\share"},
      {"abcd://host/", "abcd://host/"},
      {"abcd://host/a//", "abcd://host/a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(StripTrailingSeparators(row.path), row.stripped);
  }
}

TEST(SplitPath, FolderAndName) {
  struct Row {
    const char* path;
    const char* folder;
    const char* name;
  };
  const Row rows[] = {
      {"", "", ""},
      {"file.txt", "", "file.txt"},
      {"c:\\dir\\file.txt", "c:\\dir\\", "file.txt"},
      {"c:/dir/file.txt", "c:/dir/", "file.txt"},
      {"c:\\dir\\", "c:\\", "dir"},
      {"c:\\", "c:\\", ""},
      {"c:\\file", "c:\\", "file"},
      {"dir/sub\\name", "dir/sub\\", "name"},
      {"\\x", "\\", "x"},
      {"\\\\server\\share", "\\\\server\\", "share"},
      {"\\\\server", "\\\\server", ""},
      {"abcd://host/a", "abcd://host/", "a"},
      {"/usr/bin/", "/usr/", "bin"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    const PathParts parts = SplitPath(row.path);
    EXPECT_EQ(parts.folder, row.folder);
    EXPECT_EQ(parts.name, row.name);
    EXPECT_EQ(PathName(row.path), row.name);
    EXPECT_EQ(LastPathComponent(row.path), row.name);
  }
}

// A slash or backslash given as separator becomes every separator of the result, as c:\a with b/c
// and "/" shows. An empty side yields the other side unchanged.
TEST(JoinPath, ExactlyOneSeparatorBetween) {
  struct Row {
    const char* a;
    const char* b;
    const char* separator;
    const char* joined;
  };
  const Row rows[] = {
      {"", "", "-q7-", ""},
      {"", "b", "-q7-", "b"},
      {"c:\\a", "", "-q7-", "c:\\a"},
      {"c:\\a\\", "\\b", "-q7-", "c:\\a\\b"},
      {"c:\\a", "b", "-q7-", "c:\\a\\b"},
      {"c:\\a\\", "b", "-q7-", "c:\\a\\b"},
      {"c:\\a", "\\b", "-q7-", "c:\\a\\b"},
      // The inserted backslash follows the first separator of the path.
      {"c:/a", "b", "-q7-", "c:/a/b"},
      {"c:/a/", "//b", "-q7-", "c:/a//b"},
      {"c:\\a", "b/c", "/", "c:/a/b/c"},
      {"c:/a", "b", "\\", "c:\\a\\b"},
      {"a", "b", "/", "a/b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " + " + row.b + " with " + row.separator);
    EXPECT_EQ(JoinPath(row.a, row.b, row.separator), row.joined);
  }
}

// A named slash or backslash rewrites every separator. The -q7- rows show the path's first
// separator deciding instead.
TEST(UnifySeparators, NamedSeparatorAndFirstOfThePath) {
  struct Row {
    const char* path;
    const char* separator;
    const char* unified;
  };
  const Row rows[] = {
      {"", "\\", ""},
      {"a/b\\c", "\\", "a\\b\\c"},
      {"a/b\\c", "/", "a/b/c"},
      // Any other separator text takes the place of the backslash.
      {"a/b\\c", "|", "a/b|c"},
      {"a/b", "-q7-", "a/b"},
      {"a\\b", "-q7-", "a\\b"},
      {"a/b\\c/d", "-q7-", "a/b/c/d"},
      {"\\a/b\\c", "-q7-", "\\a\\b\\c"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " with " + row.separator);
    EXPECT_EQ(UnifySeparators(row.path, row.separator), row.unified);
  }
}

}  // namespace
}  // namespace plevorin
