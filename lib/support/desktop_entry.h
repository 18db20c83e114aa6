// Desktop-entry files (".desktop") and the key files of the same shape (mimeapps.list,
// mimeinfo.cache): reading a key of a group, and turning an Exec line into arguments.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plevorin {

// The value of `key` in `[group]`, with the string escapes (\s \n \t \r \\) resolved; nothing
// when the file, the group or the key is missing. Localised keys ("Name[de]") are other keys.
[[nodiscard]] std::optional<std::string> ReadDesktopEntryKey(const std::filesystem::path& file,
                                                             std::string_view group,
                                                             std::string_view key);

// The items of a ";"-separated list value, empty items dropped.
[[nodiscard]] std::vector<std::string> SplitDesktopList(std::string_view value);

// An Exec value split into arguments: spaces separate them, double quotes group, and inside
// quotes a backslash escapes '"', '`', '$' and '\'. Field codes stay as written.
[[nodiscard]] std::vector<std::string> SplitExecLine(std::string_view exec);

}  // namespace plevorin
