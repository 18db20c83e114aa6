// A desktop on an X server of the test's own, used from outside as a person would: xdotool
// finds windows, moves the pointer, clicks and types; xclip reads the clipboard; the server's
// frame buffer shows the screen. No window manager runs, so windows stay where their programs
// put them.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/screen_picture.h"

namespace plevorin {

// Calls `done` until it returns true or `limit` has passed; whether it returned true. The
// pauses between calls are short, so a fast machine waits little and a loaded one long enough.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

class XDesktop {
 public:
  // The first of Xvfb, xdotool and xclip that is not installed; nothing when all are.
  [[nodiscard]] static std::optional<std::string> MissingTool();
  // Starts Xvfb with a screen of width x height and sets DISPLAY (and QT_QPA_PLATFORM=xcb) for
  // this process and every program it starts from now on. Nothing when the server does not
  // come up.
  [[nodiscard]] static std::optional<XDesktop> Start(int width, int height);
  XDesktop(XDesktop&& other) noexcept;
  // Swaps, so that `other` stops what this desktop had.
  XDesktop& operator=(XDesktop&& other) noexcept;
  // Stops the server and removes the folder.
  ~XDesktop();

  // The screen as it is now; an empty picture when the frame buffer cannot be read.
  [[nodiscard]] ScreenPicture Screen() const;
  // The first visible window whose name matches the regular expression `name`, within `limit`.
  [[nodiscard]] std::optional<std::string> WaitForWindow(const std::string& name,
                                                         std::chrono::milliseconds limit) const;
  // Where the window is on the screen.
  [[nodiscard]] std::optional<ScreenRect> WindowGeometry(const std::string& window) const;
  // Moves the pointer to (x, y) and clicks the left button there; false when xdotool fails.
  [[nodiscard]] bool Click(int x, int y) const;
  // Presses the key combinations one after the other ("ctrl+a", "Delete"); false when xdotool
  // fails.
  [[nodiscard]] bool Keys(const std::vector<std::string>& keys) const;
  // The clipboard's text (the UTF8_STRING target); nothing while nobody offers text.
  [[nodiscard]] std::optional<std::string> ClipboardText() const;
  // The targets that the clipboard's owner offers.
  [[nodiscard]] std::vector<std::string> ClipboardTargets() const;
  // A fresh folder of this desktop for the test's files; removed with the desktop.
  [[nodiscard]] const std::string& Folder() const { return folder_; }

 private:
  XDesktop(XvfbServer server, std::string folder)
      : server_(std::move(server)), folder_(std::move(folder)) {}
  std::optional<XvfbServer> server_;
  std::string folder_;
};

}  // namespace plevorin
