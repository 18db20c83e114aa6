/*
 * Answers path questions from the file system through the error_code overloads of std::filesystem,
 * so failures become false or empty results. FileSystemPath turns backslashes into '/' before each
 * query. ProgramFolder reads /proc/self/exe once and caches it. ExistingFolderOf walks the
 * components with FolderExists, and ReadFileRange reads an open C stream in chunks.
 */
#include "lib/support/path_files.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "lib/support/path_text.h"
#include "lib/text/search.h"
#include "lib/text/text_pieces.h"
#include "lib/text/tokens.h"

namespace plevorin {
namespace {

// A read asks for at most this many bytes at once.
constexpr std::size_t kReadChunkBytes = 4024;

// Every query goes through this conversion, which is why either separator works.
std::filesystem::path FileSystemPath(std::string_view path) {
  return std::filesystem::path(UnifySeparators(path, "/"));
}

std::string ReadProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  std::string folder = program.parent_path().string();
  // The parent of "/usr/bin/x" is "/usr/bin", which becomes "/usr/bin/".
  if (!EndsWith("/", folder, true)) folder += '/';
  return folder;
}

}  // namespace

std::string ProgramFolder() {
  // The function-local static is initialised once on the first call; an empty result from a failed
  // read is cached too.
  static const std::string folder = ReadProgramFolder();
  return folder;
}

bool FolderExists(std::string_view path) {
  if (path.empty()) return false;
  std::error_code error;
  return std::filesystem::is_directory(FileSystemPath(path), error);
}

bool FileExists(std::string_view path) {
  if (path.empty()) return false;
  std::error_code error;
  // status follows symbolic links, so a broken link reads as not existing and gives false.
  const std::filesystem::file_status status = std::filesystem::status(FileSystemPath(path), error);
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ExistingFolderOf(std::string_view path) {
  std::string rest = UnifySeparators(path, "/");
  // A drive-form absolute path gives "", and any other path not starting with '/' gives "/".
  if (!StartsWith("/", rest, true)) return IsAbsolutePath(path) ? "" : "/";

  std::string result;
  bool first = true;
  for (bool more = true; more;) {
    // The flag is taken before cutting, so the last component is still tried when no separator is
    // left. For "/usr/xx/a": "" gives "/", "usr" gives "/usr/", and a missing "xx" stops the walk
    // at "/usr/".
    more = PosCase("/", rest, true) > 0;
    const std::string component = CutFirst(rest, "/", true);
    // Only the first empty component, from the leading separator, becomes the root "/". Later ones
    // from "//" are skipped.
    if (component.empty() && !first) continue;
    first = false;
    std::string candidate = result + component + "/";
    if (!FolderExists(candidate)) break;
    result = std::move(candidate);
  }
  return result;
}

std::string ReadFileRange(std::FILE* file, std::int64_t offset, std::int32_t count) {
  if (count <= 0 || file == nullptr) return {};
  // fseek takes a long, so offsets beyond its range are refused rather than cut down.
  if (offset < 0 || offset > std::numeric_limits<long>::max()) return {};
  if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return {};

  std::string text;
  auto left = static_cast<std::size_t>(count);
  while (left > 0) {
    const std::size_t asked = std::min(left, kReadChunkBytes);
    const std::size_t start = text.size();
    // The text grows by the amount asked, then shrinks to what fread actually delivered.
    text.resize(start + asked);
    const std::size_t got = std::fread(text.data() + start, 1, asked, file);
    text.resize(start + got);
    // The text ends at a zero byte; what follows it is not text.
    if (const std::size_t zero = text.find('\0', start); zero != std::string::npos) {
      text.resize(zero);
      break;
    }
    // A short read means the file ended or failed, so no further chunk is asked for.
    if (got < asked) break;
    left -= got;
  }
  return text;
}

}  // namespace plevorin
