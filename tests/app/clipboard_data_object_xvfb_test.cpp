// A real clipboard round trip: another program (xclip) owns the clipboard of an X server that
// the test starts, and the capture reads it through the system clipboard.
#include "app/clipboard_data_object.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "import/clipboard_capture.h"
#include "platform/application.h"
#include "tests/support/child_process.h"

namespace plevorin {
namespace {

using Lines = std::vector<std::string>;

// Each test gets its own Xvfb display and a TApplication that is created only after DISPLAY and
// QT_QPA_PLATFORM name that server, so the xcb platform connects to it.
class ClipboardDataObjectXvfbTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!FindProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps)";
    if (!FindProgram("xclip")) GTEST_SKIP() << "xclip is not installed (scripts/install-deps)";
    server_ = XvfbServer::Start();
    if (!server_) GTEST_SKIP() << "Xvfb did not start";
    setenv("DISPLAY", server_->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    application_.emplace(argc_, argv_);
  }

  // Puts `bytes` on the clipboard as the target `target`, owned by xclip.
  void Offer(const std::string& target, const std::string& bytes) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("plevorin_clip_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file, std::ios::binary) << bytes;
    // The old xclip is stopped before the new one starts, so only one program claims the
    // clipboard.
    owner_.reset();
    owner_ = ChildProcess::Start(
        {"xclip", "-selection", "clipboard", "-t", target, "-quiet", "-i", file.string()});
    ASSERT_TRUE(owner_.has_value());
  }

  // Captures until the clipboard shows the expected first line, for up to five seconds.
  Lines CaptureWhenReady(const std::string& firstLine) {
    Lines lines;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      // Pending events are handled on each round so the application can see the new owner before
      // the clipboard is read.
      application_->ProcessMessages();
      auto data = GetClipboardDataObject();
      CaptureClipboardText(data.get(), lines);
      // After the deadline the last capture is returned even without a match, so the test's
      // comparison shows what actually arrived.
      if (!lines.empty() && lines.front() == firstLine) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return lines;
  }

  void TearDown() override {
    // Torn down in reverse order: the clipboard owner, then the application, then the X server it
    // is connected to.
    owner_.reset();
    application_.reset();
    server_.reset();
  }

  int argc_ = 1;
  char name_[16] = "clipboard_test";
  char* argv_[2] = {name_, nullptr};
  std::optional<XvfbServer> server_;
  std::optional<TApplication> application_;
  std::optional<ChildProcess> owner_;
};

TEST_F(ClipboardDataObjectXvfbTest, BrowserHtmlArrivesAsUtf8Lines) {
  Offer("text/html",
        "<meta charset=\"utf-8\">\r\n<table><tr><td>Zo\xC3\xAB</td></tr>\n</table>");
  // Both \r\n and \n end lines, and the UTF-8 bytes are expected back unchanged.
  const Lines lines = CaptureWhenReady("<meta charset=\"utf-8\">");
  EXPECT_EQ(lines, (Lines{"<meta charset=\"utf-8\">", "<table><tr><td>Zo\xC3\xAB</td></tr>",
                          "</table>"}));
}

TEST_F(ClipboardDataObjectXvfbTest, MetaCharsetDecidesTheEncoding) {
  Offer("text/html", "<meta charset=\"iso-8859-1\">\n<td>Zo\xEB</td>");
  const Lines lines = CaptureWhenReady("<meta charset=\"iso-8859-1\">");
  // The byte under the declared ISO-8859-1 charset is expected converted to its UTF-8 bytes.
  EXPECT_EQ(lines, (Lines{"<meta charset=\"iso-8859-1\">", "<td>Zo\xC3\xAB</td>"}));
}

TEST_F(ClipboardDataObjectXvfbTest, PlainTextIsFormatOne) {
  Offer("UTF8_STRING", "first\nK\xC3\xB6nig");
  const Lines lines = CaptureWhenReady("first");
  EXPECT_EQ(lines, (Lines{"first", "K\xC3\xB6nig"}));
  auto data = GetClipboardDataObject();
  ASSERT_NE(data, nullptr);
  // The first format the data object lists for plain text must have cfFormat 1.
  auto formats = data->EnumFormatEtc();
  FormatEtc f;
  ASSERT_TRUE(formats->Next(f));
  EXPECT_EQ(f.cfFormat, 1u);
}

}  // namespace
}  // namespace plevorin
