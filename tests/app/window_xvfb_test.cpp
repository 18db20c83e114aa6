// The built program on an X server of the test's own, used as a person would: another program
// owns the clipboard with a copied page (HTML and plain text, as a browser offers it), the
// pointer clicks "Paste HTML from clipboard", and the memos are copied out with the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "tests/app/plevorin_window.h"
#include "tests/app/x_desktop.h"
#include "tests/support/child_process.h"
#include "tests/support/picture_output.h"
#include "tests/support/test_files.h"

namespace plevorin {
namespace {

using std::chrono::seconds;

const std::string kPage = PLEVORIN_EXAMPLES "/cast-list.html";
// What a browser offers beside the HTML: the words a reader sees.
constexpr std::string_view kPageText =
    "The Lantern at Marrow Point (1958)\nDirected by\nTobias Wrenfield\n";

bool Offers(const std::vector<std::string>& targets, std::string_view target) {
  return std::find(targets.begin(), targets.end(), target) != targets.end();
}

// The record rows of a wiki text: each begins with the person's link.
int RecordRows(const std::string& wiki) {
  int rows = 0;
  for (std::size_t at = wiki.find("\n| [http"); at != std::string::npos;
       at = wiki.find("\n| [http", at + 1)) {
    ++rows;
  }
  return rows;
}

class AppWindowXvfbTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::optional<std::string> tool = XDesktop::MissingTool()) {
      GTEST_SKIP() << *tool << " is not installed (scripts/install-deps)";
    }
    desktop_ = XDesktop::Start(1024, 768);
    if (!desktop_) GTEST_SKIP() << "Xvfb did not start";
    const std::string text = desktop_->Folder() + "/page.txt";
    WriteWholeFile(text, kPageText);
    owner_ = ChildProcess::Start({PLEVORIN_CLIPBOARD_OWNER, kPage, text});
    ASSERT_TRUE(owner_.has_value());
    ASSERT_TRUE(PollUntil(
        [&] {
          const std::vector<std::string> targets = desktop_->ClipboardTargets();
          return Offers(targets, "text/html") && Offers(targets, "UTF8_STRING");
        },
        seconds(20)))
        << "the helper did not take the clipboard";
    std::string failure;
    window_ = PlevorinWindow::Start(*desktop_, failure);
    ASSERT_TRUE(window_.has_value()) << failure;
  }

  // Whether the grid shows `records` rows: every other one in the band colour.
  bool WaitForGridRows(int records) const {
    return PollUntil([&] { return window_->GridBands() == (records + 1) / 2; }, seconds(15));
  }

  void SaveScreenshot(std::string_view name) const {
    SaveTestPicture(desktop_->Screen(), window_->Frame(), name);
  }

  const std::string wiki_ = ReadWholeFile(PLEVORIN_EXAMPLES "/cast-list.wiki");
  std::optional<XDesktop> desktop_;
  std::optional<ChildProcess> owner_;
  std::optional<PlevorinWindow> window_;
};

TEST_F(AppWindowXvfbTest, PasteShowsTheRowsTheRecordsAndTheConvertersWikiText) {
  EXPECT_EQ(window_->GridBands(), 1) << "the empty grid shows its one blank row";
  ASSERT_TRUE(window_->ClickPaste());
  const bool shown = WaitForGridRows(RecordRows(wiki_));
  SaveScreenshot("app_window_after_paste");
  EXPECT_TRUE(shown) << "the grid shows " << window_->GridBands() << " banded rows";

  // A memo's copy has no line end after its last line, where the memo's text has one.
  const std::optional<std::string> wiki = window_->CopyWikiText();
  ASSERT_TRUE(wiki.has_value()) << "the wiki output could not be copied";
  EXPECT_EQ(*wiki + "\n", wiki_);

  const std::optional<ProgramRun> rows =
      RunProgram({PLEVORIN_CONVERT, "--rows", kPage}, seconds(30));
  ASSERT_TRUE(rows.has_value());
  const std::optional<std::string> copiedRows = window_->CopyRows();
  ASSERT_TRUE(copiedRows.has_value()) << "the row list could not be copied";
  EXPECT_EQ(*copiedRows + "\n", rows->out);
}

// The second paste reads the same copy again: it refills the wiki output that was emptied in
// between with the same text.
TEST_F(AppWindowXvfbTest, PastingTheSameCopyTwiceGivesTheSameWikiText) {
  ASSERT_TRUE(window_->ClickPaste());
  ASSERT_TRUE(WaitForGridRows(RecordRows(wiki_)));
  ASSERT_TRUE(window_->EmptyWikiText());
  ASSERT_TRUE(window_->ClickPaste());
  const std::optional<std::string> wiki = window_->CopyWikiText();
  ASSERT_TRUE(wiki.has_value()) << "the wiki output could not be copied";
  EXPECT_EQ(*wiki + "\n", wiki_);
  EXPECT_TRUE(WaitForGridRows(RecordRows(wiki_)));
}

}  // namespace
}  // namespace plevorin
