// TForm1, the program's only window: paste a cast list copied in a browser, see the rows cut
// from it, its records in the "Data Explorer" grid and its wiki text in "Wiki output", edit the
// templates in "Options", and copy the wiki text out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/value_list_templates.h"
#include "import/clipboard_data_object.h"
#include "import/page_layout.h"
#include "platform/form.h"

namespace plevorin {

class TAdvStringGrid;
class TButton;
class TCheckBox;
class TEdit;
class TGradBtn;
class TMemo;
class TPanel;
class TStatusBar;
class TValueListEditor;

class TForm1 : public TForm {
 public:
  // Builds the controls; the handlers are wired, and InitStart runs when the application
  // creates the form (TApplication::CreateForm).
  explicit TForm1(TComponent* owner);

  // The controls by their designer names; the form owns them.
  TPanel* Panel1 = nullptr;
  TMemo* Memo1 = nullptr;
  TGradBtn* ButtonStart = nullptr;
  TPanel* Panel2 = nullptr;
  TMemo* Memo2 = nullptr;
  TPanel* Panel3 = nullptr;
  TAdvStringGrid* AdvStringGrid1 = nullptr;
  TButton* Button2 = nullptr;
  TEdit* Edit1 = nullptr;
  TButton* Button3 = nullptr;
  TPanel* Panel4 = nullptr;
  TValueListEditor* ValueListEditor1 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TStatusBar* StatusBar1 = nullptr;

  // Where Button1Click takes the clipboard's data object from: the system clipboard unless a
  // test or a benchmark puts another source in place.
  std::function<std::unique_ptr<ClipboardDataObject>()> ClipboardSource;

  // The lines of the last clipboard capture; null before InitStart and after ExitEnd.
  [[nodiscard]] const std::vector<std::string>* ClipboardLines() const {
    return clipboardLines_.get();
  }

  void InitStart(TObject* sender);
  void ExitEnd(TObject* sender);
  void Panel1Resize(TObject* sender);
  // The import of what the clipboard holds: rows into Memo1, records into the grid, wiki text
  // into Memo2.
  void Button1Click(TObject* sender);
  // The wiki render of the records into Memo2.
  void Button2Click(TObject* sender);
  // Back to the order in which the records were made.
  void Button3Click(TObject* sender);
  // Opens the maker's home page in the default browser.
  void StatusBar1Click(TObject* sender);

  // The import of Button1Click from another data object (a drop onto the window, say): its
  // text replaces the clipboard line list as a clipboard capture would.
  void PasteFrom(std::unique_ptr<ClipboardDataObject> data);
  // A dropped file (the first, when several) is read as a saved page; a dropped selection
  // offers its text and HTML as a copy does.
  void FormDropData(TObject* sender, const TDropData& data);

 private:
  void BuildControls();
  void SetUpPanels();
  void DeclareGridColumns();
  // The status bar names the page layout the import read, or says that it found nobody.
  void ShowReadLayout(std::optional<PageLayout> layout);

  std::unique_ptr<std::vector<std::string>> clipboardLines_;
  ValueListTemplates templates_;
  // The controls are stretched from the end of the constructor until ExitEnd, and the grid
  // refreshed once InitStart has bound it.
  bool stretching_ = false;
  bool started_ = false;
};

}  // namespace plevorin
