// The structure of path texts: roots, trailing separators, folder and name, joining and
// separators. Pure text operations on drive paths ("c:\dir"), shares ("\\server\share") and
// URL-like paths ("scheme://host/a"); the slash and the backslash are both separators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

struct PathParts {
  std::string folder;  // with its trailing separator, or the whole root
  std::string name;
  bool operator==(const PathParts&) const = default;
};

// True for a drive path ("c:\", "c:/"), or a path that begins with two backslashes or two
// slashes. A single leading separator or a URL-like path is not absolute.
[[nodiscard]] bool IsAbsolutePath(std::string_view path);

// 1-based index of the first character after the root; 1 for a relative path. A path that holds
// "scheme://" has its root up to and including the separator after the host; a share the two
// leading separators, the server name and its separator; a drive path "c:\".
[[nodiscard]] std::int32_t PathRootEnd(std::string_view path);
// The characters before PathRootEnd.
[[nodiscard]] std::string PathRoot(std::string_view path);

// The path without its trailing separators; the separators of the root stay ("c:\" stays).
[[nodiscard]] std::string StripTrailingSeparators(std::string_view path);

// Trailing separators are ignored: "c:\dir\" splits into "c:\" and "dir". A name never holds a
// separator; the folder of a path with no separator is empty.
[[nodiscard]] PathParts SplitPath(std::string_view path);
[[nodiscard]] std::string PathName(std::string_view path);
// The last component, trailing separators ignored; as PathName, since a name never holds a
// separator (so it is never a lone one).
[[nodiscard]] std::string LastPathComponent(std::string_view path);

// a and b with exactly one separator between them (a backslash when neither brings one), then
// UnifySeparators with `separator`. When one of them is empty, the other.
[[nodiscard]] std::string JoinPath(std::string_view a, std::string_view b,
                                   std::string_view separator);

// `separator` "\\" turns every slash into a backslash; any other separator text takes the place
// of every backslash. kSameAsStart ("-q7-") makes a path that mixes both kinds use the kind it
// uses first, and leaves any other path unchanged.
[[nodiscard]] std::string UnifySeparators(std::string_view path, std::string_view separator);

}  // namespace plevorin
