/*
 * Checks the path edit helpers: resolving typed text against the program's folder with backslash
 * separators, testing that the result names an existing folder or file of the wanted kind, and
 * choosing that kind from a name prefix.
 */
#include "lib/support/path_edit_text.h"

#include <gtest/gtest.h>

#include "lib/support/path_files.h"
#include "lib/support/path_text.h"
#include "tests/lib/support/temp_tree.h"

namespace plevorin {
namespace {

std::string WithBackslashes(std::string_view path) {
  return UnifySeparators(path, "\\");
}

// Dots are folded and trailing spaces dropped. Text starting with a slash starts at the top of the
// file tree rather than at the program folder.
TEST(ResolvePathText, RelativeTextsStartAtTheProgramFolder) {
  const std::string folder = WithBackslashes(ProgramFolder());
  ASSERT_FALSE(folder.empty());
  struct Row {
    const char* name;
    std::string text;
    std::string resolved;
  };
  const Row rows[] = {
      {"empty: the program's folder", "", folder},
      {"relative", "data/x", folder + "data\\x"},
      {"dots and trailing spaces", "a\\..\\b  ", folder + "b"},
      {"from the top of the file tree", "/tmp/x/../y", "\\tmp\\y"},
      {"drive path", "c:/dir/./f.txt ", "c:\\dir\\f.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ResolvePathText(row.text), row.resolved);
  }
}

// A path of the wrong kind fails even though it exists, and a missing folder fails for either
// kind.
TEST(PathTextValid, FoldersAndFilesByKind) {
  TempTree tree;
  const std::string file = tree.Write("sub/f.txt", "x").string();
  const std::string folder = (tree.Root() / "sub").string();
  EXPECT_TRUE(PathTextValid(ResolvePathText(folder), PathEditKind::Folder));
  EXPECT_FALSE(PathTextValid(ResolvePathText(folder), PathEditKind::File));
  EXPECT_TRUE(PathTextValid(ResolvePathText(file), PathEditKind::File));
  EXPECT_FALSE(PathTextValid(ResolvePathText(file), PathEditKind::Folder));
  EXPECT_FALSE(PathTextValid(ResolvePathText(folder + "/missing"), PathEditKind::Folder));
}

// Only a leading EditFolder or EditFile, in any letter case, picks a kind. The prefix later in the
// name, or a bare Edit, gives none.
TEST(PathEditKindOfName, ByThePrefixInAnyCase) {
  EXPECT_EQ(PathEditKindOfName("EditFolderData"), PathEditKind::Folder);
  EXPECT_EQ(PathEditKindOfName("editfolder"), PathEditKind::Folder);
  EXPECT_EQ(PathEditKindOfName("EDITFILEsource"), PathEditKind::File);
  EXPECT_EQ(PathEditKindOfName("Edit1"), std::nullopt);
  EXPECT_EQ(PathEditKindOfName("myeditfolder"), std::nullopt);
  EXPECT_EQ(PathEditKindOfName(""), std::nullopt);
}

}  // namespace
}  // namespace plevorin
