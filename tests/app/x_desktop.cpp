/*
 * Starts a private Xvfb and drives it only through outside programs: xdotool for windows, pointer
 * and keys, and xclip for the clipboard, each run through Output with a ten-second limit. Start
 * must come first, because it points DISPLAY at the new server for this process and every tool it
 * starts. The screen is read back from the frame-buffer file Xvfb_screen0 in the desktop's folder.
 * A moved-from desktop has no server, so its destructor leaves everything alone.
 */
#include "tests/app/x_desktop.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <utility>

#include "tests/support/test_files.h"

namespace plevorin {
namespace {

// Every tool run may take at most this long.
constexpr std::chrono::milliseconds kToolLimit{10000};

// Gives the tool's standard output, or nothing when RunProgram returns no run or the exit status
// is nonzero.
std::optional<std::string> Output(const std::vector<std::string>& argv) {
  const std::optional<ProgramRun> run = RunProgram(argv, kToolLimit);
  if (!run || run->status != 0) return std::nullopt;
  return run->out;
}

// Empty lines are dropped, so a trailing newline adds no entry and empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

// done is called before the deadline is checked, so it runs at least once even with a zero limit.
// With 50 ms pauses, a 15 s limit allows about 300 tries when done returns quickly.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::optional<std::string> XDesktop::MissingTool() {
  // The order decides which tool is named when several are missing.
  for (const char* tool : {"Xvfb", "xdotool", "xclip"}) {
    if (!FindProgram(tool)) return tool;
  }
  return std::nullopt;
}

std::optional<XDesktop> XDesktop::Start(int width, int height) {
  // No XDesktop will own the folder if the server fails, so it is removed here.
  std::string folder = MakeTempFolder();
  std::optional<XvfbServer> server = XvfbServer::Start({width, height, folder});
  if (!server) {
    std::filesystem::remove_all(folder);
    return std::nullopt;
  }
  // The value is overwritten, so an inherited DISPLAY cannot send the program or the tools to
  // another server.
  setenv("DISPLAY", server->Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  return XDesktop(std::move(*server), std::move(folder));
}

// The moved-from desktop keeps no server and an empty folder, so its destructor returns at once.
XDesktop::XDesktop(XDesktop&& other) noexcept
    : server_(std::exchange(other.server_, std::nullopt)),
      folder_(std::exchange(other.folder_, {})) {}

// The old contents pass to other and are cleaned up when other is destroyed.
XDesktop& XDesktop::operator=(XDesktop&& other) noexcept {
  std::swap(server_, other.server_);
  std::swap(folder_, other.folder_);
  return *this;
}

// The server is stopped before its folder is removed. Errors are ignored so that the destructor
// never throws.
XDesktop::~XDesktop() {
  if (!server_) return;
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

ScreenPicture XDesktop::Screen() const {
  // When the file cannot be read, callers get an empty picture rather than a failure.
  return ReadXwdFile(folder_ + "/Xvfb_screen0").value_or(ScreenPicture{});
}

std::optional<std::string> XDesktop::WaitForWindow(const std::string& name,
                                                   std::chrono::milliseconds limit) const {
  std::optional<std::string> window;
  PollUntil(
      [&] {
        // Prints one window id per line; the first non-empty line is taken.
        const std::optional<std::string> found =
            Output({"xdotool", "search", "--onlyvisible", "--name", name});
        if (found && !Lines(*found).empty()) window = Lines(*found).front();
        return window.has_value();
      },
      limit);
  // The result of PollUntil is not used: window simply stays empty when the limit passes.
  return window;
}

std::optional<ScreenRect> XDesktop::WindowGeometry(const std::string& window) const {
  const std::optional<std::string> shell =
      Output({"xdotool", "getwindowgeometry", "--shell", window});
  if (!shell) return std::nullopt;
  // Parses KEY=value lines. For example, X=10 Y=20 WIDTH=800 HEIGHT=600 gives {10, 20, 810, 620}.
  // A missing size keeps -1 and yields nothing, and atoi reads a non-number as 0.
  int x = -1, y = -1, width = -1, height = -1;
  for (const std::string& line : Lines(*shell)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") x = value;
    if (key == "Y") y = value;
    if (key == "WIDTH") width = value;
    if (key == "HEIGHT") height = value;
  }
  if (width <= 0 || height <= 0) return std::nullopt;
  return ScreenRect{x, y, x + width, y + height};
}

bool XDesktop::Click(int x, int y) const {
  // Without --sync: the server handles the move before the click all the same, and --sync
  // waits for ever when the pointer is already there.
  return Output({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"})
      .has_value();
}

bool XDesktop::Keys(const std::vector<std::string>& keys) const {
  // --clearmodifiers releases held modifier keys while typing, so they do not combine with the
  // given keys.
  std::vector<std::string> argv = {"xdotool", "key", "--clearmodifiers"};
  argv.insert(argv.end(), keys.begin(), keys.end());
  return Output(argv).has_value();
}

std::optional<std::string> XDesktop::ClipboardText() const {
  // A nonzero exit from xclip gives nothing.
  return Output({"xclip", "-selection", "clipboard", "-o"});
}

std::vector<std::string> XDesktop::ClipboardTargets() const {
  // Lists one target per line; a failed run gives an empty list.
  return Lines(Output({"xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"}).value_or(""));
}

}  // namespace plevorin
