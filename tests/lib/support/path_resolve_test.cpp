/*
 * Checks path resolution with backslash output: folding dots into an absolute path, combining a
 * relative path with a base, making a path relative to a base, testing containment, and moving a
 * path between bases. Relative inputs start at the program's folder, and nothing climbs above a
 * root.
 */
#include "lib/support/path_resolve.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/support/path_files.h"
#include "lib/support/path_text.h"

namespace plevorin {
namespace {

// The program's folder as NormalizePath writes it.
std::string ProgramFolderWithBackslashes() {
  return UnifySeparators(ProgramFolder(), "\\");
}

// A run of three or more dots climbs one folder fewer than its length, so "..." after c:\a\b\c
// leads back to c:\a. Doubled separators and names that only begin or end with dots are kept, and
// a share's root is the server alone.
TEST(NormalizePath, DotsSeparatorsAndRoots) {
  struct Row {
    const char* path;
    const char* normal;
  };
  const Row rows[] = {
      {"c:\\", "c:\\"},
      {"c:\\a\\.\\b\\..\\c", "c:\\a\\c"},
      {"c:\\a\\..\\..\\x", "c:\\x"},
      {"c:/a/b/", "c:\\a\\b\\"},
      {"c:\\a\\\\b", "c:\\a\\\\b"},
      {"c:\\a\\b\\c\\...\\d", "c:\\a\\d"},
      {"c:\\a\\...", "c:\\"},
      {"c:\\..foo\\x.", "c:\\..foo\\x."},
      {"\\\\server\\share\\..\\..\\x", "\\\\server\\x"},
      {"\\x\\..\\y", "\\y"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(NormalizePath(row.path), row.normal);
  }
}

TEST(NormalizePath, RelativePathStartsAtTheProgramFolder) {
  const std::string folder = ProgramFolderWithBackslashes();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(NormalizePath(""), folder);
  EXPECT_EQ(NormalizePath("x/y"), folder + "x\\y");
  EXPECT_EQ(NormalizePath(".\\x\\..\\y"), folder + "y");
  // One step up from the program folder gives the folder that holds it.
  EXPECT_EQ(NormalizePath("..\\x"), SplitPath(folder).folder + "x");
}

// Sixty-four steps up from the program folder still stop at the top, leaving \x.
TEST(NormalizePath, NeverClimbsAboveTheTopFolder) {
  std::string path;
  for (int i = 0; i < 64; ++i) path += "..\\";
  EXPECT_EQ(NormalizePath(path + "x"), "\\x");
  EXPECT_EQ(NormalizePath("/a/../../../x"), "\\x");
}

TEST(CombinePath, RelativeToBase) {
  struct Row {
    const char* rel;
    const char* base;
    const char* combined;
  };
  const Row rows[] = {
      {"", "c:\\base\\", "c:\\base\\"},
      {"d:\\x\\..\\y", "c:\\base", "d:\\y"},
      {"\\\\srv\\share\\x", "c:\\base", "\\\\srv\\share\\x"},
      {"\\x\\y", "c:\\base\\sub", "c:\\x\\y"},
      {"/x", "\\\\srv\\share\\a", "\\\\srv\\x"},
      {"x/y", "c:\\base", "c:\\base\\x\\y"},
      {"..\\x", "c:/base/sub/", "c:\\base\\x"},
      {"..\\..\\x", "\\\\srv\\share\\a", "\\\\srv\\x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.rel) + " against " + row.base);
    EXPECT_EQ(CombinePath(row.rel, row.base), row.combined);
  }
}

TEST(CombinePath, RelativeBaseStartsAtTheProgramFolder) {
  EXPECT_EQ(CombinePath("f.txt", "sub"), ProgramFolderWithBackslashes() + "sub\\f.txt");
}

// Case is ignored and slashes in the path carry into the result. A different drive returns the
// path unchanged, and an equal path gives empty. c:\a is not a common folder with c:\ab. Going
// from c:\a\b\c up to c:\a gives two steps, each ending in a separator.
TEST(MakeRelativePath, AgainstBase) {
  struct Row {
    const char* path;
    const char* base;
    const char* relative;
  };
  const Row rows[] = {
      {"c:\\a\\b\\f.txt", "C:\\A\\c", "..\\b\\f.txt"},
      {"c:\\a\\b\\f.txt", "d:\\a", "c:\\a\\b\\f.txt"},
      {"c:/a/b/f.txt", "C:\\A\\c", "../b/f.txt"},
      {"c:\\a\\b\\f.txt", "c:\\a\\c\\", "..\\b\\f.txt"},
      {"c:\\a\\b\\f.txt", "c:\\a\\\\c", "..\\b\\f.txt"},
      {"c:\\a\\b\\f.txt", "c:\\a\\b", "f.txt"},
      {"c:\\a\\b", "c:\\a\\b", ""},
      {"c:\\a", "c:\\a\\b\\c", "..\\..\\"},
      {"c:\\x\\f", "c:\\", "x\\f"},
      {"c:\\ab\\f", "c:\\a", "..\\ab\\f"},
      {"\\\\srv\\share\\a", "\\\\SRV\\Share\\b", "..\\a"},
      {"a\\b", "a\\c", "..\\b"},
      {"c:\\Émile\\f", "C:\\éMILE", "f"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " against " + row.base);
    EXPECT_EQ(MakeRelativePath(row.path, row.base), row.relative);
  }
}

// The base counts as under itself, and a relative path counts unless it climbs out with "..".
// c:\ab is not under c:\a.
TEST(PathIsUnder, InsideTheBaseFolder) {
  struct Row {
    const char* base;
    const char* path;
    bool under;
  };
  const Row rows[] = {
      {"c:\\a", "c:\\a", true},    {"c:\\a", "c:\\a\\b", true},
      {"C:\\A\\", "c:/a/b", true}, {"c:\\", "c:\\x", true},
      {"c:\\a", "b", true},        {"c:\\a", "..\\b", false},
      {"c:\\a", "c:\\ab", false},  {"c:\\a", "d:\\a\\b", false},
      {"a", "c:\\a\\x", true},     {"c:\\Émile", "c:\\éMILE\\x", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " under " + row.base);
    EXPECT_EQ(PathIsUnder(row.base, row.path), row.under);
  }
}

// The part of the path below fromBase is appended to toBase, while a path outside fromBase keeps
// its folders below its root. kFlatten keeps only the name; kWithoutName drops the name only
// together with kFlatten.
TEST(RebasePath, MovesTheTreeToTheNewBase) {
  struct Row {
    const char* name;
    const char* fromBase;
    const char* path;
    const char* toBase;
    int flags;
    const char* rebased;
  };
  const Row rows[] = {
      {"inside", "c:\\src", "c:\\src\\a\\f.txt", "d:\\dst", 0, "d:\\dst\\a\\f.txt"},
      {"relative path", "c:\\src", "a\\f.txt", "d:\\dst", 0, "d:\\dst\\a\\f.txt"},
      {"slashes", "c:/src", "c:/src/a/f.txt", "d:/dst", 0, "d:\\dst\\a\\f.txt"},
      {"relative new base", "c:\\src", "a\\f.txt", "..\\dst", 0, "c:\\dst\\a\\f.txt"},
      {"outside keeps its folders", "c:\\src", "e:\\other\\f.txt", "d:\\dst", 0,
       "d:\\dst\\other\\f.txt"},
      {"sibling with a longer name is outside", "c:\\src", "c:\\srcx\\f.txt", "d:\\dst", 0,
       "d:\\dst\\srcx\\f.txt"},
      {"without name alone changes nothing", "c:\\src", "c:\\src\\a\\f.txt", "d:\\dst",
       rebase::kWithoutName, "d:\\dst\\a\\f.txt"},
      {"flatten", "c:\\src", "c:\\src\\a\\f.txt", "d:\\dst", rebase::kFlatten, "d:\\dst\\f.txt"},
      {"flatten without name", "c:\\src", "c:\\src\\a\\f.txt", "d:\\dst",
       rebase::kFlatten | rebase::kWithoutName, "d:\\dst"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(RebasePath(row.fromBase, row.path, row.toBase, row.flags), row.rebased);
  }
}

}  // namespace
}  // namespace plevorin
