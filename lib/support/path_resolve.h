// Resolving path texts against base folders: combining, normalising, relative paths and moving a
// path from one base folder to another. Relative results are completed with the program's
// folder, so these are pure text operations apart from that one look-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plevorin {

// Flags of RebasePath.
namespace rebase {
inline constexpr int kWithoutName = 1;  // together with kFlatten: the new base alone
inline constexpr int kFlatten = 2;      // only the path's name goes below the new base
}  // namespace rebase

// `rel` resolved against `base` and normalised: an absolute rel stands alone, an empty one is
// the base, one beginning with a separator is taken from the base's root.
[[nodiscard]] std::string CombinePath(std::string_view rel, std::string_view base);

// The path with backslashes as separators, "." components removed and each ".." removing the
// component before it ("..." two of them, and so on), never climbing above the root (a single
// leading separator, the top of the file tree, counts as one). A path that is not absolute is
// first combined with ProgramFolder. Empty components stay.
[[nodiscard]] std::string NormalizePath(std::string_view path);

// The path relative to the folder `base`, with the separator the path uses ("/" when it holds
// one): one ".." for each named component of the base after the leading components the two
// share, then the rest of the path. The path itself when the two roots differ. Names compare
// ignoring case.
[[nodiscard]] std::string MakeRelativePath(std::string_view path, std::string_view base);

// True when `path`, resolved against `base`, is the base folder or lies inside it. A relative
// base is taken from the root of drive c. Compared ignoring case and the kind of separator.
[[nodiscard]] bool PathIsUnder(std::string_view base, std::string_view path);

// The place of `path` (resolved against `fromBase`) when the tree under `fromBase` is moved to
// `toBase` (resolved against `fromBase`). A path outside `fromBase` keeps its whole folder
// chain, without its root, below the new base. `flags` combines the rebase:: flags.
[[nodiscard]] std::string RebasePath(std::string_view fromBase, std::string_view path,
                                     std::string_view toBase, int flags);

}  // namespace plevorin
