// A cast list copied in a real browser: Chromium shows the example page from a loopback server
// on an X server of the test's own, the keyboard selects and copies the whole page, and the
// program's "Paste HTML from clipboard" reads it while Chromium still owns the clipboard.
// Chromium puts the page on the clipboard as one line of markup with inline styles, absolute
// addresses and "&nbsp;" written as the character U+00A0; the wiki text must still be the
// converter's for the page, with the page's site-relative addresses resolved as the browser
// resolves them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "tests/app/plevorin_window.h"
#include "tests/app/x_desktop.h"
#include "tests/support/child_process.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/picture_output.h"
#include "tests/support/test_files.h"

namespace plevorin {
namespace {

using std::chrono::seconds;

const std::string kPage = PLEVORIN_EXAMPLES "/cast-list.html";
// The words at the end of the page, to tell a whole copy from one of a page still loading.
constexpr std::string_view kLastWords = "with invented names.";

// The page with its site-relative link targets made absolute on `origin`, as a browser writes
// them into the markup it copies.
std::string WithAbsoluteLinks(std::string page, const std::string& origin) {
  const std::string relative = "href=\"/";
  const std::string absolute = "href=\"" + origin + "/";
  for (std::size_t at = page.find(relative); at != std::string::npos;
       at = page.find(relative, at + absolute.size())) {
    page.replace(at, relative.size(), absolute);
  }
  return page;
}

class AppBrowserCopyXvfbTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::optional<std::string> tool = XDesktop::MissingTool()) {
      GTEST_SKIP() << *tool << " is not installed (scripts/install-deps)";
    }
    if (!FindProgram("chromium")) {
      GTEST_SKIP() << "chromium is not installed (scripts/install-deps)";
    }
    desktop_ = XDesktop::Start(1024, 768);
    if (!desktop_) GTEST_SKIP() << "Xvfb did not start";
    server_ = LoopbackHttpServer::Start("/title/cast-list.html", ReadWholeFile(kPage),
                                        "text/html; charset=utf-8");
    ASSERT_NE(server_, nullptr);
    // No window manager runs: the window is placed and sized by the browser itself, and an
    // app window has no address bar, so a click anywhere lands in the page.
    browser_ = ChildProcess::Start(
        {"chromium", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
         "--no-default-browser-check", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--disable-extensions",
         "--disable-features=Translate,MediaRouter", "--password-store=basic", "--test-type",
         "--noerrdialogs", "--log-level=3", "--user-data-dir=" + desktop_->Folder() + "/profile",
         "--window-position=0,0", "--window-size=1000,700", "--app=" + server_->Url()});
    ASSERT_TRUE(browser_.has_value());
  }

  // Clicks into the page, selects all and copies it, until the clipboard holds the whole page.
  bool CopyThePage() const {
    const std::optional<std::string> window =
        desktop_->WaitForWindow("^The Lantern at Marrow Point", seconds(40));
    if (!window) return false;
    return PollUntil(
        [&] {
          const std::optional<ScreenRect> frame = desktop_->WindowGeometry(*window);
          if (!frame) return false;
          if (!desktop_->Click((frame->left + frame->right) / 2,
                               (frame->top + frame->bottom) / 2) ||
              !desktop_->Keys({"ctrl+a", "ctrl+c"})) {
            return false;
          }
          return PollUntil(
              [&] {
                const std::optional<std::string> text = desktop_->ClipboardText();
                return text.has_value() && text->find(kLastWords) != std::string::npos;
              },
              seconds(3));
        },
        seconds(30));
  }

  std::optional<XDesktop> desktop_;
  std::unique_ptr<LoopbackHttpServer> server_;
  std::optional<ChildProcess> browser_;
  std::optional<PlevorinWindow> window_;
};

TEST_F(AppBrowserCopyXvfbTest, PageCopiedInChromiumGivesTheConvertersWikiText) {
  ASSERT_TRUE(CopyThePage()) << "Chromium did not put the page on the clipboard";

  const std::string resolved = desktop_->Folder() + "/resolved.html";
  WriteWholeFile(resolved, WithAbsoluteLinks(ReadWholeFile(kPage), server_->Origin()));
  const std::optional<ProgramRun> converted = RunProgram({PLEVORIN_CONVERT, resolved}, seconds(30));
  ASSERT_TRUE(converted.has_value());
  ASSERT_EQ(converted->status, 0) << converted->err;

  std::string failure;
  window_ = PlevorinWindow::Start(*desktop_, failure);
  ASSERT_TRUE(window_.has_value()) << failure;
  ASSERT_TRUE(window_->ClickPaste());
  const std::optional<std::string> wiki = window_->CopyWikiText();
  const ScreenPicture screen = desktop_->Screen();
  SaveTestPicture(screen, screen.Bounds(), "app_browser_copy_after_paste");
  ASSERT_TRUE(wiki.has_value()) << "the wiki output could not be copied";
  // A memo's copy has no line end after its last line, where the memo's text has one.
  EXPECT_EQ(*wiki + "\n", converted->out);
}

}  // namespace
}  // namespace plevorin
