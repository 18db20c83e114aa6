// "Save grid as Html" and "Print Grid" driven without a person: every record reaches the file
// even though only the rows near the visible ones were filled, the HTML parses and holds the
// escaped text, a failed write keeps the old file and is shown, and the printed PDF holds the
// first and the last record and the header on every page.
#include "ui/easygrid/grid_output.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "lib/superar/table_core.h"
#include "platform/application.h"
#include "platform/popup_menu.h"
#include "tests/support/child_process.h"
#include "tests/support/test_files.h"
#include "tests/ui/easygrid/answering_dialogs.h"
#include "tests/ui/easygrid/cast_grid.h"
#include "tests/ui/easygrid/html_reader.h"

namespace plevorin {
namespace {

namespace fs = std::filesystem;

// The captions of the five columns shown at start-up; expected on the HTML header row and on every
// printed page.
const std::vector<std::string> kCastHeader = {"Section", "SectionNumber", "Cast", "URL", "Role"};
// Holds each character the export escapes here: double quote, less-than, greater-than and
// ampersand.
constexpr std::string_view kTricky = "Tom \"Ace\" <Jr> & Co";

// Catches what the application would show as an error into errors, so a failed export is seen as
// its message. The destructor clears that handler first, because the lambda captures this, and
// then removes the temporary folder.
class GridOutput : public testing::Test {
 protected:
  GridOutput() {
    cast.binder.Dialogs = &dialogs;
    Application().OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
  }
  ~GridOutput() override {
    Application().OnException = nullptr;
    fs::remove_all(folder);
  }

  // FAIL returns only from this helper, so a missing entry fails the test but the caller's body
  // still runs on.
  void Click(std::string_view caption) {
    TMenuItem& items = cast.grid.PopupMenu()->Items();
    for (int i = 0; i < items.Count(); ++i) {
      if (items.Items(i)->Caption() == caption) return items.Items(i)->Click();
    }
    FAIL() << "no entry " << caption;
  }
  // After importing 1000 records only rows 1 to 72 hold text, so an export has to fetch every
  // other record from the table. Record 5 gets kTricky in table column 0, which the grid shows
  // third, under Cast; RefreshGrid makes the grid show it.
  void ImportThousand() {
    cast.Import(1000);
    SetCell(cast.table, 5, 0, std::string(kTricky));
    RefreshGrid(cast.binder);
    ASSERT_EQ(cast.FilledRows(), Rows(1, 72));
  }

  CastGrid cast;
  AnsweringDialogs dialogs;
  std::vector<std::string> errors;
  std::string folder = MakeTempFolder();
};

// 1001 rows: the header plus 1000 records, so record n is row n.
TEST_F(GridOutput, HtmlHoldsEveryRecordEscapedOnItsBand) {
  ImportThousand();
  const std::string file = folder + "/cast.html";
  dialogs.htmlAnswer = THtmlExportSettings{file, "Cast & crew", true};
  Click("Save grid as Html");
  EXPECT_TRUE(errors.empty());
  const std::string html = ReadWholeFile(file);
  const HtmlDocumentT doc = ReadHtml(html);
  ASSERT_TRUE(doc.wellFormed) << doc.error;
  EXPECT_EQ(doc.title, "Cast & crew");
  ASSERT_EQ(doc.rows.size(), 1001u);
  EXPECT_TRUE(doc.rows[0].header);
  EXPECT_EQ(doc.rows[0].cells, kCastHeader);
  EXPECT_FALSE(doc.rows[1].header);
  EXPECT_EQ(doc.rows[1].cells[2], "Person 1");
  EXPECT_EQ(doc.rows[5].cells[2], kTricky);
  // The last record lies far beyond the 72 filled rows, so its cells can only have come from the
  // table.
  EXPECT_EQ(doc.rows[1000].cells,
            (std::vector<std::string>{"Cast", "2", "Person 1000",
                                      "https://example.org/name/nm2000/", "Role 1"}));
  // The two adjacent records carry different band colours.
  EXPECT_EQ(doc.rows[1].style, "background-color:#fffee1");
  EXPECT_EQ(doc.rows[2].style, "background-color:#ffffff");
  // Checked on the raw text too, since ReadHtml decodes references and would not show which ones
  // were written.
  EXPECT_NE(html.find("<td>Tom &quot;Ace&quot; &lt;Jr&gt; &amp; Co</td>"), std::string::npos);
  // The next export starts from these answers.
  dialogs.htmlAnswer.reset();
  Click("Save grid as Html");
  EXPECT_EQ(dialogs.htmlProposal.FileName, file);
  EXPECT_EQ(dialogs.htmlProposal.Title, "Cast & crew");
}

// An empty title is taken from the file name without its extension, "crew list.html" giving "crew
// list"; with no header row all 30 rows are records.
TEST_F(GridOutput, HtmlWithoutHeaderTitledAfterTheFile) {
  cast.Import(30);
  dialogs.htmlAnswer = THtmlExportSettings{folder + "/crew list.html", "", false};
  Click("Save grid as Html");
  const HtmlDocumentT doc = ReadHtml(ReadWholeFile(folder + "/crew list.html"));
  ASSERT_TRUE(doc.wellFormed) << doc.error;
  EXPECT_EQ(doc.title, "crew list");
  ASSERT_EQ(doc.rows.size(), 30u);
  EXPECT_FALSE(doc.rows[0].header);
  EXPECT_EQ(doc.rows[0].cells[2], "Person 1");
}

// No answers are set, so both dialogs cancel: asked counts two and nothing reaches the folder.
TEST_F(GridOutput, CancelledExportWritesNothing) {
  cast.Import(30);
  Click("Save grid as Html");
  Click("Print Grid");
  EXPECT_EQ(dialogs.asked, 2);
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(errors.empty());
}

TEST_F(GridOutput, AFailedWriteKeepsTheOldFileAndTellsWhy) {
  ImportThousand();
  const std::string file = folder + "/cast.html";
  WriteWholeFile(file, "the old export");
  dialogs.htmlAnswer = THtmlExportSettings{file, "Cast", true};
  // The file system refuses more than a few kilobytes, as a full disk would.
  rlimit saved{};
  // The current limits are saved so they can be restored; the new soft limit of 4096 bytes keeps
  // the hard limit. SIGXFSZ is ignored so an oversized write fails with "File too large" instead
  // of ending the test process.
  getrlimit(RLIMIT_FSIZE, &saved);
  const rlimit small{4096, saved.rlim_max};
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  Click("Save grid as Html");
  // Restored straight after the click and before any assertion, so a failed check cannot leave the
  // limit in place for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "cannot write '" + file + "': File too large");
  EXPECT_EQ(ReadWholeFile(file), "the old export");
  // One entry in the folder: the failed export leaves no other file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

  // A folder that does not exist gives the system's "No such file or directory" in the message.
  dialogs.htmlAnswer = THtmlExportSettings{folder + "/missing/cast.html", "Cast", true};
  Click("Save grid as Html");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1],
            "cannot write '" + folder + "/missing/cast.html': No such file or directory");
}

// The text of a PDF, one string per page; nothing when pdftotext is missing.
std::optional<std::vector<std::string>> PdfPages(const std::string& pdf) {
  // The text goes next to the PDF. A reader that cannot start gives nullopt, a failed run an empty
  // list; pages are split at form feeds, and any text after the last one is dropped.
  const std::string text = pdf + ".txt";
  auto reader = ChildProcess::Start({"pdftotext", "-enc", "UTF-8", pdf, text});
  if (!reader) return std::nullopt;
  if (reader->Wait() != 0) return std::vector<std::string>{};
  std::vector<std::string> pages;
  std::string all = ReadWholeFile(text);
  std::size_t start = 0;
  for (std::size_t at; (at = all.find('\f', start)) != std::string::npos; start = at + 1) {
    pages.push_back(all.substr(start, at - start));
  }
  return pages;
}

TEST_F(GridOutput, PrintedPdfRepeatsTheHeaderOnEveryPage) {
  // Skipped, not failed, where the tool is missing.
  if (!FindProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  ImportThousand();
  const std::string pdf = folder + "/cast.pdf";
  dialogs.pdfAnswer = pdf;
  Click("Print Grid");
  EXPECT_TRUE(errors.empty());
  const auto pages = PdfPages(pdf);
  ASSERT_TRUE(pages.has_value());
  ASSERT_GT(pages->size(), 10u);
  for (std::size_t p = 0; p < pages->size(); ++p) {
    SCOPED_TRACE(p);
    for (const std::string& caption : kCastHeader) {
      EXPECT_NE((*pages)[p].find(caption), std::string::npos) << caption;
    }
  }
  // The trailing newline keeps "Person 1" from matching "Person 10" and the like; the first page
  // has record 1 and kTricky, the last has record 1000 but not record 1.
  EXPECT_NE(pages->front().find("Person 1\n"), std::string::npos);
  EXPECT_NE(pages->front().find(kTricky), std::string::npos);
  EXPECT_NE(pages->back().find("Person 1000\n"), std::string::npos);
  EXPECT_EQ(pages->back().find("Person 1\n"), std::string::npos);
}

// Here the folder check gives its own message instead of the system's.
TEST_F(GridOutput, APrintThatCannotStartIsShown) {
  cast.Import(10);
  dialogs.pdfAnswer = folder + "/missing/cast.pdf";
  Click("Print Grid");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "cannot write '" + folder + "/missing/cast.pdf': its folder does not exist");
}

}  // namespace
}  // namespace plevorin
