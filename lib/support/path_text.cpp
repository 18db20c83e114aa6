/*
 * Works out the parts of a path text by 1-based positions, where 0 from a search means not found.
 * PathRootEnd is the base the other functions build on: StripTrailingSeparators never cuts into
 * the root, and SplitPath never places the name inside the root of an absolute path. PathRootEnd
 * and JoinPath pass text through UnifySeparators, so either separator kind is accepted on input.
 */
#include "lib/support/path_text.h"

#include <algorithm>

#include "lib/text/char_set.h"
#include "lib/text/pos_info.h"
#include "lib/text/replace.h"
#include "lib/text/search.h"
#include "lib/text/set_search.h"
#include "lib/text/text_pieces.h"

namespace plevorin {
namespace {

constexpr CharSet kSeparators = CharSet::Of("/\\");

bool IsSeparator(char c) {
  return kSeparators.Contains(c);
}

// Index after the first backslash at or after `from`, or the end of the text when none follows.
std::int32_t AfterBackslashFrom(std::string_view text, std::int32_t from) {
  const std::int32_t found = PosFrom("\\", text, from, true);
  // PosFrom gives 0 for none, so the result is one past the backslash or size + 1, which makes the
  // whole rest of the text root.
  return found == 0 ? static_cast<std::int32_t>(text.size()) + 1 : found + 1;
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
  // No colon-separator pair can begin before position 2, so the first one is there when any is.
  if (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2])) return true;
  return StartsWith("\\\\", path, true) || StartsWith("//", path, true);
}

std::int32_t PathRootEnd(std::string_view path) {
  // Only separators and the colon are looked at, so the copy need not be lower-cased.
  const std::string text = UnifySeparators(path, "\\");
  if (const std::int32_t scheme = PosCase(":\\\\", text, true); scheme > 0) {
    return AfterBackslashFrom(text, scheme + 3);
  }
  if (StartsWith("\\\\", text, true)) return AfterBackslashFrom(text, 3);
  if (text.size() >= 3 && text[1] == ':' && text[2] == '\\') return 4;
  return 1;
}

std::string PathRoot(std::string_view path) {
  return StripTrailingSeparators(path.substr(0, static_cast<std::size_t>(PathRootEnd(path) - 1)));
}

std::string StripTrailingSeparators(std::string_view path) {
  const auto rootLength = static_cast<std::size_t>(PathRootEnd(path) - 1);
  const std::string trimmed = TrimTrailingSet(kSeparators, path);
  // The longer of the two keeps a root such as "c:\" whole, while "c:\dir\\" becomes "c:\dir".
  return std::string(path.substr(0, std::max(trimmed.size(), rootLength)));
}

PathParts SplitPath(std::string_view path) {
  const std::string stripped = StripTrailingSeparators(path);
  std::string lastSeparator;
  std::int32_t nameStart = LastPosOfSet(kSeparators, stripped, lastSeparator);
  if (nameStart > 0) ++nameStart;
  // For "\\server" the last separator is at 2 but the root ends at 9, so the folder is the whole
  // text and the name is empty; with no separator at all nameStart stays 0 and the folder length
  // clamps to 0.
  if (IsAbsolutePath(stripped)) nameStart = std::max(nameStart, PathRootEnd(stripped));
  const auto folderLength = static_cast<std::size_t>(std::max(nameStart - 1, 0));
  return {stripped.substr(0, folderLength), stripped.substr(folderLength)};
}

std::string PathName(std::string_view path) {
  return SplitPath(path).name;
}

std::string LastPathComponent(std::string_view path) {
  return PathName(path);
}

std::string JoinPath(std::string_view a, std::string_view b, std::string_view separator) {
  std::string joined;
  if (!a.empty() && !b.empty()) {
    const bool aEnds = IsSeparator(a.back());
    const bool bBegins = IsSeparator(b.front());
    joined = a;
    if (aEnds && bBegins) {
      joined += b.substr(1);
    } else {
      // A backslash is used whatever `separator` is; UnifySeparators below turns it into the
      // requested kind.
      if (!aEnds && !bBegins) joined += '\\';
      joined += b;
    }
  } else {
    joined = a.empty() ? b : a;
  }
  return UnifySeparators(joined, separator);
}

std::string UnifySeparators(std::string_view path, std::string_view separator) {
  if (separator != kSameAsStart) {
    const std::string_view opposite = separator == "\\" ? "/" : "\\";
    return ReplaceAll(opposite, separator, path);
  }
  // A path lacking either kind has nothing to unify; otherwise the first separator found wins, so
  // "a/b\c" becomes "a/b/c".
  if (PosCase("/", path, true) == 0 || PosCase("\\", path, true) == 0) return std::string(path);
  std::string first;
  PosOfSet(kSeparators, path, first);
  return ReplaceAll(first == "/" ? "\\" : "/", first, path);
}

}  // namespace plevorin
