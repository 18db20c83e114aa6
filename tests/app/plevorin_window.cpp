#include "tests/app/plevorin_window.h"

namespace plevorin {
namespace {

constexpr std::chrono::milliseconds kStartLimit{25000};
constexpr std::chrono::milliseconds kCopyLimit{10000};

// The colours the window gives the panels "Paste IMDB here" (Panel1) and "Wiki output"
// (Panel2), and the band colour of the grid's odd record rows, as 0xRRGGBB.
constexpr Rgb kPastePanel = 0xFCDADA;
constexpr Rgb kWikiPanel = 0xE8F0FF;
constexpr Rgb kGridBand = 0xFFFEE1;
// The panels' gradients keep their colour within a step of rounding.
constexpr int kPanelTolerance = 2;
constexpr Rgb kWhite = 0xFFFFFF;

// Memo1's top and the button's middle as designed; stretching keeps both.
constexpr int kMemoTop = 40;
constexpr int kButtonMiddle = 8 + 25 / 2;
// A white run this long down the panel's middle is Memo1's inside: the button's face and the
// panel's gradient have no such run.
constexpr int kMemoRun = 20;

std::optional<ScreenRect> PanelBounds(const ScreenPicture& screen, const ScreenRect& frame,
                                      Rgb color) {
  return ColorBounds(screen, frame, color, kPanelTolerance);
}

}  // namespace

std::optional<PlevorinWindow::Places> PlevorinWindow::FindPlaces(const ScreenPicture& screen,
                                                                 const ScreenRect& frame) {
  const std::optional<ScreenRect> pastePanel = PanelBounds(screen, frame, kPastePanel);
  const std::optional<ScreenRect> wikiPanel = PanelBounds(screen, frame, kWikiPanel);
  if (!pastePanel || !wikiPanel) return std::nullopt;
  // Memo1's inside is the first long white run down the middle of its panel.
  const int x = (pastePanel->left + pastePanel->right) / 2;
  int run = 0;
  for (int y = pastePanel->top; y < pastePanel->bottom; ++y) {
    run = screen.At(x, y) == kWhite ? run + 1 : 0;
    if (run < kMemoRun) continue;
    const int memoTop = y - kMemoRun + 1;
    // The memo's first white row lies a frame's pixel or two below its top; the button is 25
    // pixels high, which leaves room for that.
    return Places{
        Point{x, memoTop - (kMemoTop - kButtonMiddle)}, Point{x, y},
        Point{(wikiPanel->left + wikiPanel->right) / 2, (wikiPanel->top + wikiPanel->bottom) / 2}};
  }
  return std::nullopt;
}

std::optional<PlevorinWindow> PlevorinWindow::Start(const XDesktop& desktop, std::string& failure) {
  std::optional<ChildProcess> process = ChildProcess::Start({PLEVORIN_PROGRAM});
  if (!process) {
    failure = "cannot start " PLEVORIN_PROGRAM;
    return std::nullopt;
  }
  const std::optional<std::string> window =
      desktop.WaitForWindow("^Korvane plevorin parser$", kStartLimit);
  if (!window) {
    failure = "no window named \"Korvane plevorin parser\" appeared";
    return std::nullopt;
  }
  std::optional<ScreenRect> frame;
  std::optional<Places> places;
  const bool painted = PollUntil(
      [&] {
        frame = desktop.WindowGeometry(*window);
        if (frame) places = FindPlaces(desktop.Screen(), *frame);
        return places.has_value();
      },
      kStartLimit);
  if (!painted) {
    failure = "the window did not show its panels and memos";
    return std::nullopt;
  }
  return PlevorinWindow(desktop, std::move(*process), *frame, *places);
}

bool PlevorinWindow::ClickPaste() const {
  return desktop_->Click(places_.pasteButton.x, places_.pasteButton.y);
}

bool PlevorinWindow::EmptyWikiText() const {
  return desktop_->Click(places_.wikiMemo.x, places_.wikiMemo.y) &&
         desktop_->Keys({"ctrl+a", "Delete"});
}

std::optional<std::string> PlevorinWindow::CopyWikiText() const {
  return CopyMemoAt(places_.wikiMemo);
}

std::optional<std::string> PlevorinWindow::CopyRows() const {
  return CopyMemoAt(places_.rowsMemo);
}

std::optional<std::string> PlevorinWindow::CopyMemoAt(Point point) const {
  const std::optional<std::string> before = desktop_->ClipboardText();
  if (!desktop_->Click(point.x, point.y) || !desktop_->Keys({"ctrl+a", "ctrl+c"})) {
    return std::nullopt;
  }
  std::optional<std::string> copied;
  const bool changed = PollUntil(
      [&] {
        copied = desktop_->ClipboardText();
        return copied.has_value() && copied != before;
      },
      kCopyLimit);
  return changed ? copied : std::nullopt;
}

int PlevorinWindow::GridBands() const {
  const ScreenPicture screen = desktop_->Screen();
  const std::optional<ScreenRect> bands = ColorBounds(screen, frame_, kGridBand, 0);
  if (!bands) return 0;
  // Down the rows' left edge, where no text is: one run of the band colour per banded row.
  int count = 0;
  bool inBand = false;
  for (int y = bands->top; y < bands->bottom; ++y) {
    const bool band = screen.At(bands->left, y) == kGridBand;
    if (band && !inBand) ++count;
    inBand = band;
  }
  return count;
}

}  // namespace plevorin
