// The default application for a MIME type under the XDG rules: the default entries of the
// mimeapps.list files, then the mimeinfo.cache files, then the MimeType lines of the desktop
// files themselves.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace plevorin {

struct XdgDirs {
  std::filesystem::path configHome;
  std::vector<std::filesystem::path> configDirs;
  std::filesystem::path dataHome;
  std::vector<std::filesystem::path> dataDirs;

  // From XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME and XDG_DATA_DIRS, with the standard
  // defaults for those unset or empty.
  [[nodiscard]] static XdgDirs FromEnvironment();
  // dataHome/applications, then each of dataDirs/applications.
  [[nodiscard]] std::vector<std::filesystem::path> ApplicationDirs() const;
};

// The desktop file of the first application found, in this order: "[Default Applications]" of
// mimeapps.list in configHome, each configDir, dataHome/applications and each
// dataDir/applications; "[MIME Cache]" of mimeinfo.cache in the application folders; desktop
// files (by name, folder by folder) whose MimeType lists the type. Only entries whose desktop
// file exists count; hidden entries are skipped in the last step.
[[nodiscard]] std::optional<std::filesystem::path> DefaultApplicationFor(std::string_view mimeType,
                                                                        const XdgDirs& dirs);

}  // namespace plevorin
