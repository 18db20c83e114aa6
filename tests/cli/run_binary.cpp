/*
 * Runs the built converter in a child process and collects the results. Standard input is fed from
 * a file holding setup.input, and standard output and error go to files in a fresh temporary
 * folder. The parent waits for the child, reads both output files into a RunResult, then deletes
 * the three files and the folder.
 */
#include "tests/cli/run_binary.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/test_files.h"

namespace plevorin {
namespace {

std::string TempFile(const std::string& folder, const char* name) {
  return folder + "/" + name;
}

}  // namespace

RunResult RunConvertBinary(const std::vector<std::string>& args, const RunSetup& setup) {
  const std::string folder = MakeTempFolder();
  const std::string in = TempFile(folder, "stdin");
  const std::string out = TempFile(folder, "stdout");
  const std::string err = TempFile(folder, "stderr");
  WriteWholeFile(in, setup.input);

  // argv points into the strings owned by argv0, so argv0 must stay alive until execv. execv also
  // needs the final nullptr.
  std::vector<std::string> argv0 = {PLEVORIN_CONVERT};
  argv0.insert(argv0.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv0) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    // The files are opened in the child after fork. If any open fails, the child exits 127 without
    // running the converter.
    const int inFd = ::open(in.c_str(), O_RDONLY);
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (inFd < 0 || outFd < 0 || errFd < 0) ::_exit(127);
    ::dup2(inFd, STDIN_FILENO);
    ::dup2(outFd, STDOUT_FILENO);
    ::dup2(errFd, STDERR_FILENO);
    if (setup.fileSizeLimit >= 0) {
      // Past the limit a write fails with EFBIG instead of killing the process.
      std::signal(SIGXFSZ, SIG_IGN);
      // Sets the soft limit to the requested byte count and leaves the hard limit unlimited.
      const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit), RLIM_INFINITY};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  RunResult result;
  int status = 0;
  // status stays -1 if fork or waitpid failed or the child ended by a signal.
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  }
  // Both outputs are read even after a failed run, so err can still carry the converter's message.
  result.out = ReadWholeFile(out);
  result.err = ReadWholeFile(err);
  for (const std::string& file : {in, out, err}) ::unlink(file.c_str());
  ::rmdir(folder.c_str());
  return result;
}

}  // namespace plevorin
