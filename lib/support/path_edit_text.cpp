/*
 * Applies the path-edit rules on top of the path helpers. ResolvePathText anchors a relative text
 * at ProgramFolder and normalises it. PathTextValid checks the resolved text on disk, and
 * PathEditKindOfName picks the kind from a component name's prefix.
 */
#include "lib/support/path_edit_text.h"

#include "lib/support/path_files.h"
#include "lib/support/path_resolve.h"
#include "lib/support/path_text.h"
#include "lib/text/case.h"
#include "lib/text/normalise.h"

namespace plevorin {

std::string ResolvePathText(std::string_view text) {
  const std::string path =
      IsAbsolutePath(text) ? std::string(text) : CombinePath(text, ProgramFolder());
  return TrimSpaces(NormalizePath(path), trim::kRight);
}

bool PathTextValid(std::string_view resolved, PathEditKind kind) {
  return kind == PathEditKind::Folder ? FolderExists(resolved) : FileExists(resolved);
}

std::optional<PathEditKind> PathEditKindOfName(std::string_view name) {
  const std::string lower = LowerCaseText(name);
  // The prefix is compared on the lower-cased name, so "EditFolderRoot" is a folder edit.
  if (lower.starts_with("editfolder")) return PathEditKind::Folder;
  if (lower.starts_with("editfile")) return PathEditKind::File;
  return std::nullopt;
}

}  // namespace plevorin
