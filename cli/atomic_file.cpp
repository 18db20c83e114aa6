/*
 * Replaces a file's whole content by writing a hidden temporary file beside it and renaming that
 * over it. ReplacedFile picks the file that a symbolic link points at, so the link itself stays.
 * NewFileMode carries over the old permission bits. WriteAll retries interrupted and short writes.
 * The first failing step's errno becomes the message, and the temporary is unlinked on every
 * failure after it was created.
 */
#include "cli/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace plevorin {
namespace {

// The file that a rename must replace: the target of a symbolic link, else the path itself.
std::filesystem::path ReplacedFile(const std::string& path) {
  std::error_code ec;
  // If the link cannot be resolved, `ec` is set and the path itself is returned, so the rename
  // replaces the link.
  if (std::filesystem::is_symlink(path, ec)) {
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (!ec) return target;
  }
  return path;
}

mode_t NewFileMode(const std::filesystem::path& file) {
  struct stat info {};
  // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits.
  if (::stat(file.c_str(), &info) == 0) return info.st_mode & 07777;
  // The umask can only be read by setting it, so it is set to 0 and restored at once; a umask of
  // 022 gives 0644.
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

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error) {
  const std::filesystem::path file = ReplacedFile(path);
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  // Keeping the temporary in the same folder keeps the rename on one file system: "out/list.txt"
  // gives "out/.list.txt.XXXXXX", and mkstemp replaces the six X's.
  std::string name = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  std::vector<char> temporary(name.begin(), name.end());
  temporary.push_back('\0');

  const auto fail = [&](int reason) {
    error = "cannot write '" + path + "': " + std::strerror(reason);
    return false;
  };
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return fail(errno);
  int reason = 0;
  // mkstemp creates the file with mode 0600, so the mode is set explicitly; fsync makes the data
  // reach storage before the name switches over.
  if (::fchmod(fd, NewFileMode(file)) != 0 || !WriteAll(fd, text) || ::fsync(fd) != 0) {
    reason = errno;
  }
  // A close error counts only when no earlier step failed, so the first reason is the one
  // reported.
  if (::close(fd) != 0 && reason == 0) reason = errno;
  if (reason == 0 && ::rename(temporary.data(), file.c_str()) != 0) reason = errno;
  if (reason != 0) {
    ::unlink(temporary.data());
    return fail(reason);
  }
  return true;
}

}  // namespace plevorin
