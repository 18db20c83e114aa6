// The window-free rules of the path-edit registry: what path an edit's text stands for, whether
// it exists as the edit asks, and which edits the registry takes by their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plevorin {

enum class PathEditKind : std::uint8_t { Folder = 1, File = 2 };

// The full path the text names: a text that is not absolute starts at the program's folder
// (an empty one is that folder), the result is normalised (NormalizePath, backslashes) and
// loses its trailing spaces.
[[nodiscard]] std::string ResolvePathText(std::string_view text);

// Whether a resolved path is an existing folder (Folder) or an existing file (File).
[[nodiscard]] bool PathTextValid(std::string_view resolved, PathEditKind kind);

// The kind of edit a component name marks: "editfolder..." a folder, "editfile..." a file,
// in any case; nothing for any other name.
[[nodiscard]] std::optional<PathEditKind> PathEditKindOfName(std::string_view name);

}  // namespace plevorin
