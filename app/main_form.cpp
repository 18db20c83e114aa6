/*
 * Drives the main window. InitStart, run on create, colours the panels, starts the library, binds
 * the main table to the grid, lays out the panels, declares the columns and creates the clipboard
 * line list. Pastes and drops both end in PasteFrom, which clears the views and the table,
 * captures and imports the text, shows the rows, the grid and the wiki text, and names the layout
 * in the status bar.
 */
#include "app/main_form.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "app/clipboard_data_object.h"
#include "cast/cast_fields.h"
#include "import/cast_import.h"
#include "import/clipboard_capture.h"
#include "import/input_encoding.h"
#include "import/text_data_object.h"
#include "lib/superar/catalogue.h"
#include "lib/superar/table_core.h"
#include "lib/support/url_launcher.h"
#include "lib/text/message_text.h"
#include "platform/adv_string_grid.h"
#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/memo.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "platform/value_list_editor.h"
#include "ui/easygrid/easy_grid.h"
#include "ui/easypanel/easy_panel.h"
#include "ui/startup/library_bootstrap.h"
#include "ui/startup/program_objects.h"
#include "wiki/maker_home_page.h"
#include "wiki/wiki_render.h"

namespace plevorin {
namespace {

constexpr std::string_view kCaption = "Korvane plevorin parser";

// Colours at start-up: pale orange and pale pink.
constexpr TColor kOptionsColor = 13495295;
constexpr TColor kPasteColor = 14342908;

// A dropped page file as UTF-8 text, whatever encoding it was saved in.
std::string ReadDroppedFile(const std::string& path) {
  // The error_code overload makes a missing or unreadable path yield false instead of throwing
  // filesystem_error, so every failure ends in the same runtime_error.
  std::error_code ignored;
  std::ifstream in(path, std::ios::binary);
  if (!std::filesystem::is_regular_file(path, ignored) || !in) {
    throw std::runtime_error("Couldn't read " + ShownText(path, kShownPathBytes));
  }
  // Binary mode keeps the bytes untranslated, so the encoding conversion below sees the file as it
  // was saved.
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error("Couldn't read " + ShownText(path, kShownPathBytes));
  return MarkupToUtf8(std::move(bytes));
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  BuildControls();
  templates_.SetEditor(ValueListEditor1);
  ClipboardSource = [] { return GetClipboardDataObject(); };
  OnCreate = [this](TObject* sender) { InitStart(sender); };
  OnDestroy = [this](TObject* sender) { ExitEnd(sender); };
  const TNotifyEvent resize = [this](TObject* sender) { Panel1Resize(sender); };
  OnResize = resize;
  OnDropData = [this](TObject* sender, const TDropData& data) { FormDropData(sender, data); };
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) panel->OnResize = resize;
  // Set last, so Panel1Resize does nothing until every control exists and every handler is wired.
  stretching_ = true;
}

void TForm1::InitStart(TObject*) {
  Panel4->SetColor(kOptionsColor);
  Panel1->SetColor(kPasteColor);
  BootstrapLibrary(*this, Application().Arguments());

  ArrayOfFiles& table = MainTable();
  ResetTable(table, 0);
  BindGrid(ProgramGrid(), *AdvStringGrid1, &table, true, false);
  AdvStringGrid1->SetDoubleBuffered(false);
  table.naturalCompare = true;

  SetUpPanels();
  DeclareGridColumns();
  // No clipboard service needs starting here: the window system's clipboard is always there.
  clipboardLines_ = std::make_unique<std::vector<std::string>>();
  AdvStringGrid1->SetScrollType(TScrollType::ssEncarta);
  // Set last, so Panel1Resize refreshes the grid only once it is bound.
  started_ = true;
}

void TForm1::SetUpPanels() {
  TeasyPanel& panels = ProgramPanels();
  AttachForm(panels, *this, true);
  SetPanelSpec(panels, *Panel1, "100|70", true);
  SetPanelSpec(panels, *Panel2, "100|20", true);
  SetPanelSpec(panels, *Panel3, "100|30", true);
  SetPanelSpec(panels, *Panel4, "30|30", true);
  SetStretch(panels, true, true);
  SetArrangement(panels, "panel4,panel1,panel2,panel3", true);
  SetColumns(panels, 1, true);
  for (const TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) AllowSolo(panels, *panel);
}

void TForm1::DeclareGridColumns() {
  TEasyGrid& grid = ProgramGrid();
  for (const CastColumn& column : kCastColumns) {
    DeclareColumn(grid, column.caption, column.field, true);
  }
  BindSortEdit(grid, *Edit1);
}

void TForm1::ExitEnd(TObject*) {
  stretching_ = false;
  started_ = false;
  clipboardLines_.reset();
}

void TForm1::Button1Click(TObject*) {
  // An empty ClipboardSource still goes through PasteFrom with a null object, so the views are
  // cleared.
  PasteFrom(ClipboardSource ? ClipboardSource() : nullptr);
}

void TForm1::PasteFrom(std::unique_ptr<ClipboardDataObject> data) {
  Memo1->Lines().Clear();
  Memo2->Lines().Clear();
  ClearTable(MainTable());
  // Clearing comes before this check, so after ExitEnd a paste empties the views and the table and
  // then stops.
  if (clipboardLines_ == nullptr) return;
  // `data` stays alive for the whole call; the capture gets only its raw pointer.
  CaptureClipboardText(data.get(), *clipboardLines_);
  CastImport imported = ImportCastList(*clipboardLines_, MainTable(), templates_, RowList::Keep);
  Memo1->Lines().SetLines(std::move(imported.rows));
  RefreshGrid(ProgramGrid());
  // Renders the wiki text right away with CheckBox3 as it stands, the same as clicking "Transfer
  // to WikiField".
  Button2Click(this);
  ShowReadLayout(imported.layout);
}

void TForm1::FormDropData(TObject*, const TDropData& data) {
  if (!data.files.empty()) {
    // ReadDroppedFile runs before PasteFrom, so an unreadable file throws with the views left
    // untouched; a drop carrying files ignores any text it also carries.
    PasteFrom(MakeTextDataObject(std::nullopt, ReadDroppedFile(data.files.front())));
  } else {
    PasteFrom(MakeTextDataObject(data.text, data.html));
  }
}

void TForm1::ShowReadLayout(std::optional<PageLayout> layout) {
  const std::string text =
      layout ? std::string(kCaption) + " - read: " + std::string(LayoutCaption(*layout))
             : std::string(kCaption) + " - no credited person found";
  StatusBar1->Panels().Items(0).SetText(text);
}

void TForm1::Button2Click(TObject*) {
  const QuotedComments comments =
      CheckBox3->Checked() ? QuotedComments::Linked : QuotedComments::Unchanged;
  Memo2->Lines().SetText(RenderWiki(MainTable(), templates_, comments));
}

void TForm1::Button3Click(TObject*) { Edit1->SetText("orig#"); }

void TForm1::StatusBar1Click(TObject*) {
  UrlLauncher launcher;
  launcher.SetUrl(kMakerHomePage);
  launcher.Open();
}

}  // namespace plevorin
