#include "lib/support/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "lib/text/message_text.h"

namespace plevorin {
namespace {

namespace fs = std::filesystem;

// The file that a chain of symbolic links leads to, followed by hand because the last target
// may not exist yet (a dangling link names the file to create); the path itself when it is
// not a link. ELOOP in `reason` for a chain that does not end.
fs::path LinkTarget(const std::string& path, int& reason) {
  fs::path file = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return file;
    std::vector<char> buffer(static_cast<std::size_t>(PATH_MAX) + 1);
    const ssize_t size = ::readlink(file.c_str(), buffer.data(), buffer.size() - 1);
    if (size < 0) return file;
    const fs::path target(std::string(buffer.data(), static_cast<std::size_t>(size)));
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  reason = ELOOP;
  return file;
}

// The temporary file's name pattern: hidden, after the file's own name, but never longer than
// a name may be, whatever the file's name.
std::string TemporaryPattern(const fs::path& file) {
  constexpr std::string_view kSuffix = ".XXXXXX";
  std::string name = file.filename().string();
  const std::size_t room = NAME_MAX - 1 - kSuffix.size();
  if (name.size() > room) {
    std::size_t cut = room;
    // Not in the middle of a UTF-8 sequence, so that listings show the name.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  return (folder / ("." + name + std::string(kSuffix))).string();
}

mode_t NewFileMode(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Into a device, FIFO or socket, which a rename would replace by a regular file.
int WriteInPlace(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  int reason = WriteAll(fd, text) ? 0 : errno;
  if (::close(fd) != 0 && reason == 0) reason = errno;
  return reason;
}

int ReplaceFile(const fs::path& file, std::string_view text) {
  const std::string pattern = TemporaryPattern(file);
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  int reason = 0;
  if (::fchmod(fd, NewFileMode(file)) != 0 || !WriteAll(fd, text) || ::fsync(fd) != 0) {
    reason = errno;
  }
  if (::close(fd) != 0 && reason == 0) reason = errno;
  if (reason == 0 && ::rename(temporary.data(), file.c_str()) != 0) reason = errno;
  if (reason != 0) ::unlink(temporary.data());
  return reason;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error) {
  int reason = 0;
  struct stat info {};
  // stat follows every link, also the ones under /proc that name no path (a pipe).
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    reason = WriteInPlace(path, text);
  } else {
    const fs::path file = LinkTarget(path, reason);
    if (reason == 0) reason = ReplaceFile(file, text);
  }
  if (reason == 0) return true;
  error = "cannot write '" + ShownText(path, kShownPathBytes) + "': " + std::strerror(reason);
  return false;
}

}  // namespace plevorin
