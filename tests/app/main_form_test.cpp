// The main window off screen: its controls as designed, the start-up wiring, a paste through a
// data object in place of the clipboard, the other buttons, the templates list and resizing.
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/value_list_templates.h"
#include "import/text_data_object.h"
#include "lib/superar/array_of_files.h"
#include "platform/adv_string_grid.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/memo.h"
#include "platform/menu_item.h"
#include "platform/panel.h"
#include "platform/popup_menu.h"
#include "platform/status_bar.h"
#include "platform/value_list_editor.h"
#include "ui/GradBtn/grad_btn.h"
#include "ui/easypanel/easy_panel.h"
#include "ui/startup/program_objects.h"
#include "wiki/templates/template_store.h"

namespace plevorin {
namespace {

// Reads a file of the examples folder byte for byte; a file that cannot be opened yields an empty
// string.
std::string ReadExample(const std::string& name) {
  std::ifstream in(std::string(PLEVORIN_EXAMPLES) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class MainFormTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = &Application().CreateForm<TForm1>();
    page_ = ReadExample("cast-list.html");
    // ClipboardSource goes through offer_ on every paste, and offer_ reads page_ only when it is
    // called, so a test can replace either before a Click and that Click uses the new value.
    form_->ClipboardSource = [this] { return offer_(); };
    offer_ = [this] { return MakeTextDataObject(std::nullopt, page_); };
  }
  void TearDown() override {
    FreeComponent(form_);
    // Reset because some tests install a handler that captures their locals.
    Application().OnException = nullptr;
  }

  int RecordCount() const { return MainTable().count; }
  std::string WikiText() const { return form_->Memo2->Lines().Text(); }

  TForm1* form_ = nullptr;
  std::string page_;
  std::function<std::unique_ptr<ClipboardDataObject>()> offer_;
};

TEST_F(MainFormTest, ControlsStartAsDesigned) {
  TForm1& f = *form_;
  EXPECT_EQ(f.Caption(), "Korvane plevorin parser");
  struct Row {
    TControl* control;
    const char* name;
    TWinControl* parent;
    const char* text;
  };
  const Row rows[] = {
      {f.Panel1, "Panel1", &f, "Paste IMDB here"},
      {f.Panel2, "Panel2", &f, "Wiki output"},
      {f.Panel3, "Panel3", &f, "Data Explorer"},
      {f.Panel4, "Panel4", &f, "Options"},
      {f.ButtonStart, "ButtonStart", nullptr, "Paste HTML from clipboard"},
      {f.Button2, "Button2", nullptr, "Transfer to WikiField"},
      {f.Button3, "Button3", nullptr, "reset sort order"},
      {f.Edit1, "Edit1", nullptr, "orig#"},
      {f.CheckBox1, "CheckBox1", nullptr, "role -> [[role]] (\"cast\" section only)"},
      {f.CheckBox2, "CheckBox2", nullptr, "2 same actors in same section -> 1 actor"},
      {f.CheckBox3, "CheckBox3", nullptr, "comment -> [[comment]] (if in quotation marks)"},
  };
  // A null parent skips the parent check, which is used for controls that sit inside panels.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.control->Name(), row.name);
    EXPECT_EQ(row.control->Caption(), row.text);
    if (row.parent != nullptr) {
      EXPECT_EQ(row.control->Parent(), row.parent);
    }
  }
  EXPECT_EQ(f.Panel4->Color(), 13495295);
  EXPECT_EQ(f.Panel1->Color(), 14342908);
  EXPECT_EQ(f.Panel2->Color(), 16773608);
  EXPECT_EQ(f.Panel3->Color(), 15790320);
  EXPECT_TRUE(f.CheckBox1->Checked() && f.CheckBox2->Checked() && f.CheckBox3->Checked());
  EXPECT_FALSE(f.CheckBox2->Visible());
  EXPECT_TRUE(f.Memo1->ReadOnly());
  EXPECT_EQ(f.Memo1->Lines().Text(), "HTML\n");
  EXPECT_EQ(f.Memo2->Lines().Text(), "WIKI\n");
  EXPECT_EQ(f.StatusBar1->Panels().Items(0).Text(), "Korvane plevorin parser");
  // The lines exist from the start and stay empty until a paste.
  ASSERT_NE(f.ClipboardLines(), nullptr);
  EXPECT_TRUE(f.ClipboardLines()->empty());
}

TEST_F(MainFormTest, OptionsListHoldsTheDefaultTemplatesInAMonospaceFont) {
  const TValueListEditor& list = *form_->ValueListEditor1;
  EXPECT_EQ(list.TitleCaption(0), "Hallo");
  EXPECT_EQ(list.TitleCaption(1), "ballo");
  EXPECT_EQ(list.ColWidth(0), 103);
  EXPECT_EQ(list.ColWidth(1), 132);
  EXPECT_EQ(list.Font().Name(), "Courier New");
  // Each row matches kDefaultTemplates in order, row 1 against index 0.
  ASSERT_EQ(list.RowCount(), static_cast<int>(kDefaultTemplates.size()));
  for (int row = 1; row <= list.RowCount(); ++row) {
    EXPECT_EQ(list.Key(row), kDefaultTemplates[static_cast<std::size_t>(row - 1)].key);
    EXPECT_EQ(list.Value(row), kDefaultTemplates[static_cast<std::size_t>(row - 1)].value);
  }
}

TEST_F(MainFormTest, PasteShowsRowsRecordsAndTheConvertersWikiText) {
  // Pastes the cast-list page through the offer that SetUp installed.
  form_->ButtonStart->Click();
  EXPECT_EQ(WikiText(), ReadExample("cast-list.wiki"));
  // Memo1 holds more lines than there are records, and the grid has one title row plus one row per
  // record.
  EXPECT_GT(form_->Memo1->Lines().Count(), RecordCount());
  EXPECT_GT(RecordCount(), 5);
  EXPECT_EQ(form_->AdvStringGrid1->RowCount(), RecordCount() + 1);
  EXPECT_EQ(form_->AdvStringGrid1->Cells(0, 0), "Section");
  EXPECT_EQ(form_->AdvStringGrid1->Cells(2, 0), "Cast");
  EXPECT_NE(form_->StatusBar1->Panels().Items(0).Text().find("classic layout"),
            std::string::npos);

  const std::string first = WikiText();
  const std::vector<std::string> rows = form_->Memo1->Lines().Lines();
  // A second paste of the same data must give the same wiki text and lines, not add to them.
  form_->ButtonStart->Click();
  EXPECT_EQ(WikiText(), first) << "a second paste of the same copy";
  EXPECT_EQ(form_->Memo1->Lines().Lines(), rows);
}

TEST_F(MainFormTest, ClipboardWithoutTextReadsThePreviousLinesAgain) {
  form_->ButtonStart->Click();
  const std::string wiki = WikiText();
  const std::vector<std::string> lines = *form_->ClipboardLines();
  // A null data object and one that carries nothing must both leave the last captured lines and
  // the wiki text as they were.
  const std::function<std::unique_ptr<ClipboardDataObject>()> sources[] = {
      [] { return std::unique_ptr<ClipboardDataObject>(); },
      [] { return MakeTextDataObject(std::nullopt, std::nullopt); },
  };
  for (const auto& source : sources) {
    offer_ = source;
    form_->ButtonStart->Click();
    EXPECT_EQ(*form_->ClipboardLines(), lines);
    EXPECT_EQ(WikiText(), wiki);
  }
}

TEST_F(MainFormTest, PageWithoutPersonsSaysSoInTheStatusBar) {
  // A page without a table yields zero records, empty wiki text and a status message.
  page_ = "<html><body><p>No table here</p></body></html>";
  form_->ButtonStart->Click();
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(WikiText(), "");
  EXPECT_NE(form_->StatusBar1->Panels().Items(0).Text().find("no credited person"),
            std::string::npos);
}

TEST_F(MainFormTest, TransferOnAnEmptyTableEmptiesTheWikiOutput) {
  // Button2 is clicked before any paste.
  form_->Button2->Click();
  EXPECT_EQ(WikiText(), "");
}

TEST_F(MainFormTest, SortOrderEditSortsAndResetRestoresTheOrderOfCreation) {
  form_->ButtonStart->Click();
  const std::string firstName = form_->AdvStringGrid1->Cells(2, 1);
  // Setting Edit1 to "Cast" sorts the grid by that column; rows must then be non-decreasing in
  // column 2 under std::string comparison.
  form_->Edit1->SetText("Cast");
  const std::string sortedFirst = form_->AdvStringGrid1->Cells(2, 1);
  ASSERT_NE(sortedFirst, firstName);
  for (int row = 2; row <= RecordCount(); ++row) {
    EXPECT_LE(form_->AdvStringGrid1->Cells(2, row - 1), form_->AdvStringGrid1->Cells(2, row));
  }
  form_->Button3->Click();
  EXPECT_EQ(form_->Edit1->Text(), "orig#");
  EXPECT_EQ(form_->AdvStringGrid1->Cells(2, 1), firstName);

  int changes = 0;
  const TNotifyEvent binder = form_->Edit1->OnChange;
  // Wraps Edit1's handler to count OnChange calls while still running the original handler.
  form_->Edit1->OnChange = [&](TObject* sender) {
    ++changes;
    binder(sender);
  };
  // Edit1 already reads "orig#", so the reset fires no change and the order stays.
  form_->Button3->Click();
  EXPECT_EQ(changes, 0) << "\"orig#\" again changes nothing";
  EXPECT_EQ(form_->AdvStringGrid1->Cells(2, 1), firstName);
}

TEST_F(MainFormTest, AnEditedTemplateShapesTheNextRender) {
  form_->ButtonStart->Click();
  TValueListEditor& list = *form_->ValueListEditor1;
  ValueListTemplates templates;
  templates.SetEditor(&list);
  const int headerStart = FindTemplateRow(templates, "header start");
  ASSERT_GT(headerStart, 0);
  // ValueFromWindow is the path the cell editor's commit takes; rfind with position 0 checks that
  // the re-rendered text starts with "=== ".
  list.ValueFromWindow(headerStart, "\"=== \"");
  form_->Button2->Click();
  EXPECT_EQ(WikiText().rfind("=== ", 0), 0U) << WikiText().substr(0, 40);
}

TEST_F(MainFormTest, PresetMenuReplacesTheTemplates) {
  TPopupMenu* menu = form_->ValueListEditor1->PopupMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Items().Count(), 3);
  EXPECT_EQ(menu->Items().Items(1)->Caption(), "Templates: wikitable");
  // Item 1 is a preset whose output opens a sortable wikitable; item 0 then restores output equal
  // to the example's wiki file after a re-render.
  menu->Items().Items(1)->Click();
  form_->ButtonStart->Click();
  EXPECT_NE(WikiText().find("{| class=\"wikitable sortable\""), std::string::npos);
  menu->Items().Items(0)->Click();
  form_->Button2->Click();
  EXPECT_EQ(WikiText(), ReadExample("cast-list.wiki"));
}

// Inside the usable area the layout manager reports for each panel (below its title bar).
TEST_F(MainFormTest, ControlsEndEightPixelsInsideTheirPanels) {
  // A fixed form size makes the panel sizes, and with them the expected right and bottom edges,
  // definite.
  form_->SetBounds(0, 0, 900, 760);
  const TeasyPanel& panels = ProgramPanels();
  struct Row {
    const char* name;
    TControl* control;
    TPanel* panel;
  };
  const Row rows[] = {{"Memo1", form_->Memo1, form_->Panel1},
                      {"Memo2", form_->Memo2, form_->Panel2},
                      {"AdvStringGrid1", form_->AdvStringGrid1, form_->Panel3},
                      {"ValueListEditor1", form_->ValueListEditor1, form_->Panel4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.control->Left(), 8);
    // The right edge is the panel's inner width minus 8; for example, an inner width of 400 puts
    // it at 392.
    EXPECT_EQ(row.control->Left() + row.control->Width(), InnerWidth(panels, *row.panel) - 8);
    EXPECT_EQ(row.control->Top() + row.control->Height(), InnerHeight(panels, *row.panel) - 8);
  }
  const int explorerWidth = InnerWidth(panels, *form_->Panel3);
  // In Panel3 the reset button ends 8 pixels from the right, and Edit1 ends 8 pixels before the
  // button.
  EXPECT_EQ(form_->Button3->Left() + form_->Button3->Width(), explorerWidth - 8);
  EXPECT_EQ(form_->Edit1->Left() + form_->Edit1->Width(), form_->Button3->Left() - 8);
  EXPECT_EQ(form_->ButtonStart->Left() + form_->ButtonStart->Width(),
            InnerWidth(panels, *form_->Panel1) - 8);
}

TEST_F(MainFormTest, ATinyWindowRaisesNoError) {
  std::vector<std::string> errors;
  // Errors that reach the application's OnException are collected; ProcessMessages lets deferred
  // work run before the check.
  Application().OnException = [&](const std::exception& e) { errors.push_back(e.what()); };
  form_->ButtonStart->Click();
  EXPECT_NO_THROW(form_->SetBounds(0, 0, 20, 20));
  EXPECT_NO_THROW(form_->SetBounds(0, 0, 786, 658));
  Application().ProcessMessages();
  EXPECT_TRUE(errors.empty());
  // Even after the 20x20 size, the memo's height is not negative.
  EXPECT_GE(form_->Memo1->Height(), 0);
}

TEST_F(MainFormTest, StatusBarClickWithoutABrowserShowsTheErrorAndTheWindowStays) {
  const std::string home = std::string(testing::TempDir()) + "plevorin_no_browser";
  // The XDG variables point every lookup at a temporary home whose only text/html handler is a
  // desktop entry with a program that does not exist, so the default browser cannot start.
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (home + "/etc").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  setenv("XDG_DATA_DIRS", (home + "/usr").c_str(), 1);
  std::filesystem::create_directories(home + "/config");
  std::filesystem::create_directories(home + "/data/applications");
  std::ofstream(home + "/data/applications/gone.desktop")
      << "[Desktop Entry]\nType=Application\nName=Gone\nExec=/nonexistent/browser %u\n";
  std::ofstream(home + "/config/mimeapps.list")
      << "[Default Applications]\ntext/html=gone.desktop\n";
  // The window layer hands what a click handler throws to the error box.
  try {
    form_->StatusBar1->Click();
    ADD_FAILURE() << "no error for a browser that cannot start";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Couldn't launch default browser");
  }
  // A paste after the error must still produce records.
  form_->ButtonStart->Click();
  EXPECT_GT(RecordCount(), 0) << "the window goes on working";
}

TEST_F(MainFormTest, DroppingAPageFileOrASelectionImportsItLikeAPaste) {
  const std::string expected = ReadExample("cast-list.wiki");
  TDropData file;
  // The second path does not exist, and it must not stop the first file from being imported.
  file.files = {std::string(PLEVORIN_EXAMPLES) + "/cast-list.html", "/ignored/second.html"};
  form_->DataDropped(file);
  EXPECT_EQ(WikiText(), expected);

  form_->Button2->Click();
  TDropData selection;
  selection.text = "plain words";
  // The drop carries both plain text and HTML, and the expected wiki text shows that the HTML is
  // used.
  selection.html = page_;
  // Button2 re-renders, and the memo is then cleared, so the test can see the drop write the text
  // again.
  form_->Memo2->Lines().Clear();
  form_->DataDropped(selection);
  EXPECT_EQ(WikiText(), expected);
}

TEST_F(MainFormTest, AFileThatCannotBeReadIsAnErrorAndLeavesTheLines) {
  form_->ButtonStart->Click();
  const std::vector<std::string> lines = *form_->ClipboardLines();
  TDropData folder;
  folder.files = {std::string(PLEVORIN_EXAMPLES)};
  // A folder cannot be read as a page; the error is thrown, and ClipboardLines keeps the lines of
  // the earlier paste.
  EXPECT_THROW(form_->DataDropped(folder), std::runtime_error);
  EXPECT_EQ(*form_->ClipboardLines(), lines);
}

}  // namespace
}  // namespace plevorin
