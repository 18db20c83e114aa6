/*
 * Checks how DefaultApplicationFor chooses the desktop file for a MIME type from a set of XDG
 * folders built in a temporary tree. Found gives the chosen file relative to the tree root, or an
 * empty string when nothing is found. The search order shown is: mimeapps.list files from config
 * home, then system config, then mimeinfo.cache, then MimeType lines in desktop files. Dashed ids
 * map onto subfolders. A separate test covers building XdgDirs from environment variables.
 */
#include "lib/support/xdg_default_app.h"

#include <gtest/gtest.h>

#include "tests/lib/support/temp_tree.h"

namespace plevorin {
namespace {

// A minimal application entry with no MimeType line, so it can be found only through a list or a
// cache.
constexpr const char* kApp = "[Desktop Entry]\nType=Application\nExec=x %u\n";

class XdgDefaultAppTest : public testing::Test {
 protected:
  // Two data folders let tests show which one wins.
  XdgDefaultAppTest() {
    dirs_.configHome = tree_.Root() / "config";
    dirs_.configDirs = {tree_.Root() / "etc"};
    dirs_.dataHome = tree_.Root() / "home";
    dirs_.dataDirs = {tree_.Root() / "usr1", tree_.Root() / "usr2"};
  }
  [[nodiscard]] std::string Found() const {
    const auto f = DefaultApplicationFor("text/html", dirs_);
    return f ? std::filesystem::relative(*f, tree_.Root()).string() : "";
  }

  TempTree tree_;
  XdgDirs dirs_;
};

// An application that exists but is named nowhere for the type is not chosen.
TEST_F(XdgDefaultAppTest, NothingAssociated) {
  tree_.Write("usr1/applications/other.desktop", kApp);
  EXPECT_EQ(Found(), "");
}

// The config-home list wins over the one in etc. Within its Default Applications, ids that name no
// file are skipped, and Added Associations is not used to pick the default. Once config home lists
// no text/html default, the entry from etc is used.
TEST_F(XdgDefaultAppTest, MimeappsListsInOrderFirstExistingEntry) {
  tree_.Write("usr2/applications/b.desktop", kApp);
  tree_.Write("home/applications/c.desktop", kApp);
  tree_.Write("etc/mimeapps.list",
              "[Default Applications]\ntext/html=c.desktop\n");
  tree_.Write("config/mimeapps.list",
              "[Added Associations]\ntext/html=c.desktop\n"
              "[Default Applications]\ntext/html=gone.desktop;b.desktop;\n");
  EXPECT_EQ(Found(), "usr2/applications/b.desktop");
  tree_.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=b.desktop\n");
  EXPECT_EQ(Found(), "home/applications/c.desktop");
}

// With no list present, a desktop file whose MimeType names the type is found, and one marked
// Hidden=true is passed over. Once a mimeinfo.cache names another file, the cache wins.
TEST_F(XdgDefaultAppTest, ThenTheMimeCacheThenTheDesktopFiles) {
  tree_.Write("usr1/applications/z.desktop",
              "[Desktop Entry]\nExec=z\nMimeType=text/plain;text/html;\n");
  tree_.Write("usr1/applications/hidden.desktop",
              "[Desktop Entry]\nExec=h\nHidden=true\nMimeType=text/html;\n");
  EXPECT_EQ(Found(), "usr1/applications/z.desktop");
  tree_.Write("usr2/applications/cached.desktop", kApp);
  tree_.Write("usr2/applications/mimeinfo.cache", "[MIME Cache]\ntext/html=cached.desktop;\n");
  EXPECT_EQ(Found(), "usr2/applications/cached.desktop");
}

// The id "vendor-web.desktop" resolves to vendor/web.desktop below the applications folder.
TEST_F(XdgDefaultAppTest, DashedIdsFindSubFolders) {
  tree_.Write("usr1/applications/vendor/web.desktop", kApp);
  tree_.Write("config/mimeapps.list", "[Default Applications]\ntext/html=vendor-web.desktop\n");
  EXPECT_EQ(Found(), "usr1/applications/vendor/web.desktop");
}

// An empty XDG_CONFIG_HOME counts as unset and falls back to HOME plus .config. An unset
// XDG_CONFIG_DIRS gives /etc/xdg. Empty entries in a colon-separated list are dropped.
TEST(XdgDirs, DefaultsForUnsetVariables) {
  setenv("HOME", "/home/u", 1);
  setenv("XDG_CONFIG_HOME", "", 1);
  unsetenv("XDG_CONFIG_DIRS");
  setenv("XDG_DATA_HOME", "/d", 1);
  setenv("XDG_DATA_DIRS", "/a::/b", 1);
  const XdgDirs d = XdgDirs::FromEnvironment();
  EXPECT_EQ(d.configHome, "/home/u/.config");
  EXPECT_EQ(d.configDirs, std::vector<std::filesystem::path>{"/etc/xdg"});
  EXPECT_EQ(d.dataHome, "/d");
  EXPECT_EQ(d.dataDirs, (std::vector<std::filesystem::path>{"/a", "/b"}));
}

}  // namespace
}  // namespace plevorin
