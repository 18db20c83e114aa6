// The main window of a running plevorin on an XDesktop, used from outside: its controls are
// found on the screen picture, clicked with the pointer and read through the clipboard.
//
// Where the controls are: the panels flow into columns that depend on the screen, so the
// window's picture, not the designed bounds, tells where they are. Each panel is found by the
// colour the window gives it (its gradient keeps that colour along its edges); inside it the
// controls keep their designed tops while they stretch, so "Paste HTML from clipboard" lies
// right above Memo1, the wiki output fills the middle of its panel, and the grid's record rows
// show in its band colour. The places are found once, while the memos hold no more than their
// first words, and kept: nothing moves them afterwards.
#pragma once

#include <optional>
#include <string>

#include "tests/app/x_desktop.h"
#include "tests/support/child_process.h"
#include "tests/support/screen_picture.h"

namespace plevorin {

class PlevorinWindow {
 public:
  // Starts the built program and waits until its window shows its panels; nothing, with the
  // reason in `failure`, when that does not happen in time.
  [[nodiscard]] static std::optional<PlevorinWindow> Start(const XDesktop& desktop,
                                                           std::string& failure);

  // Where the window is on the screen.
  [[nodiscard]] const ScreenRect& Frame() const { return frame_; }
  // Clicks "Paste HTML from clipboard"; false when the click could not be made.
  [[nodiscard]] bool ClickPaste() const;
  // Clicks into the wiki output and deletes all its text; false when the keys could not be
  // pressed.
  [[nodiscard]] bool EmptyWikiText() const;
  // Clicks into the wiki output (Memo2) or the row list (Memo1), selects all and copies it; the
  // text then on the clipboard, nothing when the clipboard does not change in time. A memo's
  // copy joins its lines with "\n" and ends without a line end.
  [[nodiscard]] std::optional<std::string> CopyWikiText() const;
  [[nodiscard]] std::optional<std::string> CopyRows() const;
  // How many record rows of the grid, counted from the first, show in the band colour (every
  // other one): 1 for an empty grid, whose one blank row is banded too.
  [[nodiscard]] int GridBands() const;

 private:
  struct Point {
    int x;
    int y;
  };
  // Where the pointer goes for each control.
  struct Places {
    Point pasteButton;
    Point rowsMemo;
    Point wikiMemo;
  };
  [[nodiscard]] static std::optional<Places> FindPlaces(const ScreenPicture& screen,
                                                        const ScreenRect& frame);
  [[nodiscard]] std::optional<std::string> CopyMemoAt(Point point) const;

  PlevorinWindow(const XDesktop& desktop, ChildProcess process, ScreenRect frame, Places places)
      : desktop_(&desktop), process_(std::move(process)), frame_(frame), places_(places) {}
  const XDesktop* desktop_;
  ChildProcess process_;
  ScreenRect frame_;
  Places places_;
};

}  // namespace plevorin
