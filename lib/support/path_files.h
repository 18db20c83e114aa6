// The path operations that ask the file system: the program's own folder, existence tests and
// reading a stretch of an open file. Path texts may use either separator; a backslash is read
// as "/" here. None of these throws.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace plevorin {

// The folder of the running program's file with a trailing "/"; "" when it cannot be found.
// Read once per run.
[[nodiscard]] std::string ProgramFolder();

// True when the path names an existing folder (symbolic links followed).
[[nodiscard]] bool FolderExists(std::string_view path);
// True when the path names an existing entry that is not a folder.
[[nodiscard]] bool FileExists(std::string_view path);

// The longest leading run of the path's components that is an existing folder, with "/" as
// separator and a trailing "/"; empty components after the first are skipped. A path that
// neither begins with a separator nor is a drive path ("c:\") is relative: its answer is the
// top of the file tree, "/". Drives do not exist here, so a drive path gives "".
[[nodiscard]] std::string ExistingFolderOf(std::string_view path);

// Up to `count` bytes read from `offset` (from the file's start) of an open file, ending before
// the first zero byte. "" when `count` is not positive (the file is not touched), the file is
// null, or the seek fails; fewer bytes when the file ends first.
[[nodiscard]] std::string ReadFileRange(std::FILE* file, std::int64_t offset, std::int32_t count);

}  // namespace plevorin
