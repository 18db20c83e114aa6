/*
 * Finds the desktop file of the default application for a MIME type by walking XDG folders taken
 * from the environment. DefaultApplicationFor tries three sources in turn and returns the first
 * hit: mimeapps.list files through FirstExisting, mimeinfo.cache files through FirstExisting
 * again, and a scan of the application folders through Lists. FindDesktopFile resolves each ID to
 * a file, so an ID whose file is missing is passed over.
 */
#include "lib/support/xdg_default_app.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "lib/support/desktop_entry.h"

namespace plevorin {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

std::vector<fs::path> SplitPathList(const std::string& list) {
  std::vector<fs::path> paths;
  std::size_t start = 0;
  while (start <= list.size()) {
    // find gives npos for the last entry, which the min turns into the end; an empty entry, as in
    // "a::b" or after a trailing colon, adds no path.
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) paths.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return paths;
}

// A desktop ID names a file in an application folder; "-" may stand for a sub-folder.
std::optional<fs::path> FindDesktopFile(const std::string& id, const XdgDirs& dirs) {
  std::error_code ec;
  for (const fs::path& dir : dirs.ApplicationDirs()) {
    // The error_code overload reports an unreadable folder as no file instead of throwing.
    if (fs::is_regular_file(dir / id, ec)) return dir / id;
    if (const std::size_t dash = id.find('-'); dash != std::string::npos) {
      // Only the first dash is tried as a folder: "kde-foo.desktop" is also looked for as
      // kde/foo.desktop.
      const fs::path nested = dir / id.substr(0, dash) / id.substr(dash + 1);
      if (fs::is_regular_file(nested, ec)) return nested;
    }
  }
  return std::nullopt;
}

std::optional<fs::path> FirstExisting(const fs::path& listFile, std::string_view group,
                                      std::string_view mimeType, const XdgDirs& dirs) {
  const auto value = ReadDesktopEntryKey(listFile, group, mimeType);
  if (!value) return std::nullopt;
  // IDs are taken in list order; the first one whose file exists wins, even when later ones exist
  // too.
  for (const std::string& id : SplitDesktopList(*value)) {
    if (auto file = FindDesktopFile(id, dirs)) return file;
  }
  return std::nullopt;
}

bool Lists(const fs::path& desktopFile, std::string_view mimeType) {
  // An absent Hidden key compares unequal to "true", so only an explicit true hides the entry.
  if (ReadDesktopEntryKey(desktopFile, "Desktop Entry", "Hidden") == "true") return false;
  const auto types = ReadDesktopEntryKey(desktopFile, "Desktop Entry", "MimeType");
  if (!types) return false;
  const auto items = SplitDesktopList(*types);
  return std::find(items.begin(), items.end(), mimeType) != items.end();
}

}  // namespace

XdgDirs XdgDirs::FromEnvironment() {
  const std::string home = Env("HOME");
  XdgDirs d;
  d.configHome = Env("XDG_CONFIG_HOME").empty() ? fs::path(home) / ".config"
                                                 : fs::path(Env("XDG_CONFIG_HOME"));
  d.configDirs = SplitPathList(Env("XDG_CONFIG_DIRS"));
  if (d.configDirs.empty()) d.configDirs = {"/etc/xdg"};
  d.dataHome = Env("XDG_DATA_HOME").empty() ? fs::path(home) / ".local/share"
                                             : fs::path(Env("XDG_DATA_HOME"));
  d.dataDirs = SplitPathList(Env("XDG_DATA_DIRS"));
  if (d.dataDirs.empty()) d.dataDirs = {"/usr/local/share", "/usr/share"};
  return d;
}

std::vector<fs::path> XdgDirs::ApplicationDirs() const {
  std::vector<fs::path> dirs = {dataHome / "applications"};
  for (const fs::path& d : dataDirs) dirs.push_back(d / "applications");
  return dirs;
}

std::optional<fs::path> DefaultApplicationFor(std::string_view mimeType, const XdgDirs& dirs) {
  std::vector<fs::path> listDirs = {dirs.configHome};
  listDirs.insert(listDirs.end(), dirs.configDirs.begin(), dirs.configDirs.end());
  for (const fs::path& d : dirs.ApplicationDirs()) listDirs.push_back(d);
  for (const fs::path& d : listDirs) {
    if (auto f = FirstExisting(d / "mimeapps.list", "Default Applications", mimeType, dirs)) {
      return f;
    }
  }
  for (const fs::path& d : dirs.ApplicationDirs()) {
    if (auto f = FirstExisting(d / "mimeinfo.cache", "MIME Cache", mimeType, dirs)) return f;
  }
  std::error_code ec;
  for (const fs::path& d : dirs.ApplicationDirs()) {
    std::vector<fs::path> files;
    // A folder that cannot be opened sets ec and is skipped without an exception.
    for (fs::directory_iterator it(d, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() == ".desktop") files.push_back(it->path());
    }
    // Sorting by path makes the pick independent of the order in which the folder lists its
    // entries.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
      if (Lists(f, mimeType)) return f;
    }
  }
  return std::nullopt;
}

}  // namespace plevorin
