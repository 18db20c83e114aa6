/*
 * Reads the converter's input in one piece and writes text to standard output, retrying
 * interrupted system calls. ReadInput uses standard input or opens the named file, and ReadAll
 * grows the buffer until end of file. Failures become one message naming the input through
 * InputName, together with the system's reason.
 */
#include "cli/stream_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "lib/text/message_text.h"

namespace plevorin {
namespace {

bool IsStandardInput(std::string_view path) {
  return path.empty() || path == "-";
}

bool ReadAll(int fd, std::string& bytes) {
  struct stat info {};
  std::size_t size = 64 * 1024;
  // For a regular file the buffer gets one byte more than its size, so the final zero-length read
  // needs no resize. A 1000-byte file gets 1001 bytes and a single fill. Pipes start at 64 KiB.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    size = static_cast<std::size_t>(info.st_size) + 1;
  }
  std::size_t used = 0;
  while (true) {
    // A full buffer doubles in size, and is never smaller than the starting size.
    if (used == bytes.size()) bytes.resize(std::max(size, bytes.size() * 2));
    const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    used += static_cast<std::size_t>(got);
  }
  bytes.resize(used);
  return true;
}

}  // namespace

std::string InputName(std::string_view path) {
  if (IsStandardInput(path)) return "standard input";
  return "'" + ShownText(path, kShownPathBytes) + "'";
}

bool ReadInput(const std::string& path, std::string& bytes, std::string& error) {
  bytes.clear();
  const bool standardInput = IsStandardInput(path);
  const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = fd >= 0 && ReadAll(fd, bytes);
  // errno is saved before close, which could change it.
  const int reason = errno;
  // Standard input is left open; only a file this function opened is closed.
  if (fd >= 0 && !standardInput) ::close(fd);
  if (!ok) error = "cannot read " + InputName(path) + ": " + std::strerror(reason);
  return ok;
}

bool WriteStandardOutput(std::string_view text, std::string& error) {
  while (!text.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot write standard output: ") + std::strerror(errno);
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace plevorin
