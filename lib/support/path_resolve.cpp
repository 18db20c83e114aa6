#include "lib/support/path_resolve.h"

#include <algorithm>
#include <vector>

#include "lib/support/path_files.h"
#include "lib/support/path_text.h"
#include "lib/text/case.h"
#include "lib/text/char_set.h"
#include "lib/text/pos_info.h"
#include "lib/text/search.h"
#include "lib/text/set_search.h"
#include "lib/text/text_pieces.h"
#include "lib/text/tokens.h"

namespace plevorin {
namespace {

constexpr CharSet kSeparators = CharSet::Of("/\\");
constexpr CharSet kDot = CharSet::Of(".");

// The form in which path texts are compared: lower-cased, every backslash a slash.
std::string ComparablePath(std::string_view path) {
  return LowerCaseText(UnifySeparators(path, "/"));
}

// `rel` put onto `base` without normalising.
std::string JoinToBase(std::string_view rel, std::string_view base) {
  if (IsAbsolutePath(rel)) return std::string(rel);
  if (rel.empty()) return std::string(base);
  if (kSeparators.Contains(rel.front())) return JoinPath(PathRoot(base), rel, kSameAsStart);
  return JoinPath(base, rel, kSameAsStart);
}

// Backslashes only, and the dot components resolved below the root.
std::string ResolveDots(std::string_view path) {
  const std::string text = UnifySeparators(path, "\\");
  std::string root = PathRoot(text);
  // Folders here begin with a single separator, which names the top of the file tree; ".."
  // must not climb over it into a relative path.
  if (root.empty() && StartsWith("\\", text, true)) root.push_back('\\');

  std::string rest = text.substr(root.size());
  std::vector<std::string> kept;
  for (bool more = true; more;) {
    more = PosCase("\\", rest, true) > 0;
    std::string component = CutFirst(rest, "\\", true);
    if (AllCharsIn(kDot, component)) {
      kept.resize(kept.size() - std::min(component.size() - 1, kept.size()));
    } else {
      kept.push_back(std::move(component));
    }
  }

  std::string result = std::move(root);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) result += '\\';
    result += kept[i];
  }
  return result;
}

}  // namespace

std::string CombinePath(std::string_view rel, std::string_view base) {
  return NormalizePath(JoinToBase(rel, base));
}

std::string NormalizePath(std::string_view path) {
  if (IsAbsolutePath(path)) return ResolveDots(path);
  // The program's folder begins with a single separator here, which these texts do not count as
  // absolute; combining once is enough, and combining again would never end.
  return ResolveDots(JoinToBase(path, ProgramFolder()));
}

std::string MakeRelativePath(std::string_view path, std::string_view base) {
  const std::string separator = PosCase("/", path, true) > 0 ? "/" : "\\";
  const auto pathRootLength = static_cast<std::size_t>(PathRootEnd(path) - 1);
  const auto baseRootLength = static_cast<std::size_t>(PathRootEnd(base) - 1);
  if (ComparablePath(path.substr(0, pathRootLength)) !=
      ComparablePath(base.substr(0, baseRootLength))) {
    return std::string(path);
  }

  std::string pathRest(path.substr(pathRootLength));
  std::string baseRest(base.substr(baseRootLength));
  while (!pathRest.empty() && !baseRest.empty()) {
    std::string pathTail = pathRest;
    std::string baseTail = baseRest;
    char delimiter = '\0';
    const std::string pathComponent = CutAtCharSet(pathTail, kSeparators, delimiter);
    const std::string baseComponent = CutAtCharSet(baseTail, kSeparators, delimiter);
    if (ComparablePath(pathComponent) != ComparablePath(baseComponent)) break;
    pathRest = std::move(pathTail);
    baseRest = std::move(baseTail);
  }

  // Empty components (a trailing or doubled separator) name no folder to climb out of.
  std::string up;
  while (!baseRest.empty()) {
    char delimiter = '\0';
    if (!CutAtCharSet(baseRest, kSeparators, delimiter).empty()) up += ".." + separator;
  }
  return JoinPath(up, pathRest, kSameAsStart);
}

bool PathIsUnder(std::string_view base, std::string_view path) {
  const std::string absoluteBase = CombinePath(base, "c:\\");
  const std::string folder = ComparablePath(absoluteBase);
  const std::string inside = ComparablePath(CombinePath(path, absoluteBase));
  if (!StartsWith(folder, inside, true)) return false;
  // "c:\ab" begins with "c:\a" but does not lie in it.
  return inside.size() == folder.size() || EndsWith("/", folder, true) ||
         inside[folder.size()] == '/';
}

std::string RebasePath(std::string_view fromBase, std::string_view path, std::string_view toBase,
                       int flags) {
  const std::string target = CombinePath(toBase, fromBase);
  if ((flags & rebase::kFlatten) != 0) {
    if ((flags & rebase::kWithoutName) != 0) return target;
    return JoinPath(target, PathName(path), kSameAsStart);
  }
  std::string moved = CombinePath(path, fromBase);
  if (PathIsUnder(fromBase, moved)) {
    moved = MakeRelativePath(moved, fromBase);
  } else {
    moved.erase(0, static_cast<std::size_t>(PathRootEnd(moved) - 1));
  }
  return JoinPath(target, moved, kSameAsStart);
}

}  // namespace plevorin
