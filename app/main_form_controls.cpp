// The controls of the main window as designed (parents, bounds, texts, looks), and the
// stretching of them inside their panels whenever the form or a panel is resized.
#include "app/main_form.h"

#include "platform/adv_string_grid.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/memo.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "platform/value_list_editor.h"
#include "app/template_preset_menu.h"
#include "app/value_list_templates.h"
#include "ui/GradBtn/grad_btn.h"
#include "ui/easygrid/easy_grid.h"
#include "ui/easypanel/easy_panel.h"
#include "ui/startup/program_objects.h"

namespace plevorin {
namespace {

// Builds the main window's controls in code and stretches them on resize. Place creates each
// control through the form, names it, sets its parent and its bounds; the other helpers add panel
// captions, memo scroll bars with a first line, checked boxes, and the looks of the grid, the
// template list and the status bar. Panel1Resize, shared by the form and its panels, runs only
// while stretching_ is set: it moves the stretched controls to kEdge, grows each to fill its
// panel's usable area less kEdge, sizes the buttons and the sort edit around them, and refreshes
// the grid once started.
constexpr TColor kWikiColor = 16773608;      // pale blue
constexpr TColor kExplorerColor = 15790320;  // light grey
constexpr int kEdge = 8;  // the gap every stretched control keeps to its panel's edges

template <class T>
T& Place(TForm& form, TWinControl& parent, std::string_view name, int left, int top, int width,
         int height) {
  // Created through the form, which owns it; the parent set next only decides where it is drawn.
  auto& control = Make<T>(form);
  control.SetName(name);
  control.SetParent(&parent);
  control.SetBounds(left, top, width, height);
  return control;
}

TPanel& PlacePanel(TForm& form, std::string_view name, int left, int top, int width, int height,
                   std::string_view caption) {
  auto& panel = Place<TPanel>(form, form, name, left, top, width, height);
  panel.SetCaption(caption);
  return panel;
}

TMemo& PlaceMemo(TForm& form, TPanel& panel, std::string_view name, int left, int top,
                 int width, int height, std::string_view line) {
  auto& memo = Place<TMemo>(form, panel, name, left, top, width, height);
  memo.SetScrollBars(TScrollStyle::ssBoth);
  // Each memo starts with one placeholder line, such as "HTML" or "WIKI", which a paste clears.
  memo.Lines().Add(line);
  return memo;
}

TCheckBox& PlaceCheckBox(TForm& form, TPanel& panel, std::string_view name, int left, int top,
                         int width, std::string_view caption) {
  auto& box = Place<TCheckBox>(form, panel, name, left, top, width, 17);
  box.SetCaption(caption);
  box.SetChecked(true);
  return box;
}

void SetUpGrid(TAdvStringGrid& grid) {
  grid.SetColCount(5);
  grid.SetRowCount(5);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  grid.SetDefaultRowHeight(21);
  grid.Font().SetName("Tahoma");
  grid.Font().SetHeight(-11);
  // Adds range selection to the grid's current options rather than replacing them.
  grid.SetOptions(grid.Options() | TGridOption::goRangeSelect);
  grid.SetScrollBars(TScrollStyle::ssBoth);
}

void SetUpTemplateList(TValueListEditor& list) {
  list.SetTitleCaptions("Hallo", "ballo");
  list.Font().SetName("Courier New");
  list.Font().SetHeight(-11);
  list.SetColWidth(0, 103);
  list.SetColWidth(1, 132);
  // Defaults go in first; the preset menu attached next can replace them later.
  FillTemplateRows(list, kDefaultTemplates);
  AttachTemplatePresetMenu(list);
}

void SetUpStatusBar(TStatusBar& bar, std::string_view caption) {
  bar.SetBorderWidth(1);
  bar.SetCursor(TCursor::crHandPoint);
  // The single panel added here is the Items(0) that ShowReadLayout rewrites.
  TStatusPanel& panel = bar.Panels().Add();
  panel.SetText(caption);
  panel.SetAlignment(TAlignment::taCenter);
  panel.SetWidth(50);
  bar.SetSimpleText(caption);
}

// The control's width and height so that it ends kEdge before the usable area's right and
// bottom edges.
void StretchInside(TControl& control, int innerWidth, int innerHeight) {
  // For example a usable height of 185 and a Top of 40 give a height of 137, ending 8 above the
  // bottom.
  control.SetHeight(innerHeight - control.Top() - kEdge);
  control.SetWidth(innerWidth - control.Left() - kEdge);
}

}  // namespace

void TForm1::BuildControls() {
  SetCaption("Korvane plevorin parser");
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  SetWidth(786);
  SetHeight(658);

  Panel1 = &PlacePanel(*this, "Panel1", 16, 16, 225, 185, "Paste IMDB here");
  Memo1 = &PlaceMemo(*this, *Panel1, "Memo1", 8, 40, 201, 129, "HTML");
  Memo1->SetReadOnly(true);
  // The paste button is ButtonStart, wired to Button1Click; the form has no Button1 control.
  ButtonStart = &Place<TGradBtn>(*this, *Panel1, "ButtonStart", 8, 8, 75, 25);
  ButtonStart->SetCaption("Paste HTML from clipboard");
  ButtonStart->Font().SetColor(clBlack);
  ButtonStart->SetTabStop(true);
  ButtonStart->OnClick = [this](TObject* sender) { Button1Click(sender); };

  Panel2 = &PlacePanel(*this, "Panel2", 16, 216, 225, 137, "Wiki output");
  Panel2->SetColor(kWikiColor);
  Memo2 = &PlaceMemo(*this, *Panel2, "Memo2", 16, 8, 185, 121, "WIKI");

  Panel3 = &PlacePanel(*this, "Panel3", 16, 368, 225, 169, "Data Explorer");
  Panel3->SetColor(kExplorerColor);
  AdvStringGrid1 = &Place<TAdvStringGrid>(*this, *Panel3, "AdvStringGrid1", 8, 64, 209, 97);
  SetUpGrid(*AdvStringGrid1);
  Button2 = &Place<TButton>(*this, *Panel3, "Button2", 8, 8, 153, 17);
  Button2->SetCaption("Transfer to WikiField");
  Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
  Edit1 = &Place<TEdit>(*this, *Panel3, "Edit1", 8, 32, 105, 21);
  Edit1->SetText("orig#");
  Button3 = &Place<TButton>(*this, *Panel3, "Button3", 120, 32, 81, 17);
  Button3->SetCaption("reset sort order");
  Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };

  Panel4 = &PlacePanel(*this, "Panel4", 248, 24, 257, 521, "Options");
  ValueListEditor1 =
      &Place<TValueListEditor>(*this, *Panel4, "ValueListEditor1", 8, 48, 241, 393);
  SetUpTemplateList(*ValueListEditor1);
  CheckBox1 = &PlaceCheckBox(*this, *Panel4, "CheckBox1", 8, 8, 233,
                             "role -> [[role]] (\"cast\" section only)");
  CheckBox2 = &PlaceCheckBox(*this, *Panel4, "CheckBox2", 80, 0, 217,
                             "2 same actors in same section -> 1 actor");
  // Hidden, so its overlap with CheckBox1's row never shows.
  CheckBox2->SetVisible(false);
  CheckBox3 = &PlaceCheckBox(*this, *Panel4, "CheckBox3", 8, 24, 241,
                             "comment -> [[comment]] (if in quotation marks)");

  StatusBar1 = &Place<TStatusBar>(*this, *this, "StatusBar1", 0, 604, 778, 19);
  // Caption() is the text set at the top of this method, so the status bar starts with the
  // window's title.
  SetUpStatusBar(*StatusBar1, Caption());
  StatusBar1->OnClick = [this](TObject* sender) { StatusBar1Click(sender); };
}

void TForm1::Panel1Resize(TObject*) {
  // Resizes outside the constructor-to-ExitEnd window are ignored.
  if (!stretching_) return;
  const TeasyPanel& panels = ProgramPanels();
  for (TControl* control : std::initializer_list<TControl*>{
           AdvStringGrid1, Memo1, Memo2, ButtonStart, Button2, Edit1, ValueListEditor1}) {
    // Lefts are set first because StretchInside and the widths below read Left().
    control->SetLeft(kEdge);
  }
  StretchInside(*Memo1, InnerWidth(panels, *Panel1), InnerHeight(panels, *Panel1));
  StretchInside(*Memo2, InnerWidth(panels, *Panel2), InnerHeight(panels, *Panel2));
  StretchInside(*AdvStringGrid1, InnerWidth(panels, *Panel3), InnerHeight(panels, *Panel3));
  StretchInside(*ValueListEditor1, InnerWidth(panels, *Panel4), InnerHeight(panels, *Panel4));
  const int explorerWidth = InnerWidth(panels, *Panel3);
  // The grid's left is kEdge too, so with a usable width of 225 the button becomes 209 wide.
  Button2->SetWidth(explorerWidth - AdvStringGrid1->Left() - kEdge);
  ButtonStart->SetWidth(InnerWidth(panels, *Panel1) - ButtonStart->Left() - kEdge);
  // Right-aligns Button3: with a usable width of 225 and its width of 81, its left is 136.
  Button3->SetLeft(explorerWidth - Button3->Width() - kEdge);
  // The 24 is Edit1's left, the gap to Button3 and the right edge, 8 each: a width of 225 gives
  // 120, ending at 128, 8 before Button3.
  Edit1->SetWidth(explorerWidth - Button3->Width() - 24);
  if (started_) RefreshGrid(ProgramGrid());
  ValueListEditor1->Invalidate();
}

}  // namespace plevorin
