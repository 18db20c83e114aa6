/*
 * Builds the main-window fixture: four panels with the program's captions and design bounds, a
 * memo or a label in some of them, and a status bar in simple mode. The form's resize handler and
 * the manager's animation pause are replaced by recorders. The start-up calls then run in the
 * program's order, each with a relayout, and the client area is set last, so every test starts
 * from the laid-out window; clearing the resize record afterwards leaves tests only their own
 * resizes.
 */
#include "tests/ui/easypanel/main_window.h"

#include "platform/label.h"
#include "platform/memo.h"
#include "ui/forms/panel_style.h"

namespace plevorin {
namespace {

// The form owns and parents the panel; bounds are passed on as left, top, width and height.
TPanel& AddPanel(TForm& form, const char* name, const char* caption, TRect bounds) {
  auto& panel = Make<TPanel>(form);
  panel.SetParent(&form);
  panel.SetName(name);
  panel.SetCaption(caption);
  panel.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  return panel;
}

template <class T>
T& AddChild(TPanel& panel, const char* name, TRect bounds) {
  auto& child = Make<T>(panel);
  child.SetParent(&panel);
  child.SetName(name);
  child.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  return child;
}

}  // namespace

MainWindowTest::MainWindowTest() {
  TForm& form = *form_;
  form.SetName("Form1");
  form.SetCaption("plevorin");
  Panel1 = &AddPanel(form, "Panel1", "Paste IMDB here", Bounds(8, 8, 250, 150));
  Panel2 = &AddPanel(form, "Panel2", "Wiki output", Bounds(8, 170, 250, 120));
  Panel3 = &AddPanel(form, "Panel3", "Data Explorer", Bounds(270, 8, 240, 200));
  Panel4 = &AddPanel(form, "Panel4", "Options", Bounds(270, 220, 257, 100));
  // Panel3 gets no contents.
  AddChild<TMemo>(*Panel1, "Memo1", Bounds(4, 4, 200, 100)).Lines().Add("<tr><td>...</td></tr>");
  AddChild<TMemo>(*Panel2, "Memo2", Bounds(4, 4, 200, 80)).Lines().Add("{| class=\"wikitable\"");
  AddChild<TLabel>(*Panel4, "Label1", Bounds(8, 8, 120, 17)).SetCaption("Templates");
  StatusBar1 = &Make<TStatusBar>(form);
  StatusBar1->SetParent(&form);
  StatusBar1->SetSimplePanel(true);
  StatusBar1->SetSimpleText("Made with plevorin");
  form.OnResize = [this](TObject* sender) { formResizes_.push_back(sender); };
  // The pause never waits; it records the animated panel's height only when a test has set
  // animated_.
  m_.AnimationPause = [this](std::int64_t /*ms*/) {
    if (animated_ != nullptr) pausedHeights_.push_back(animated_->Height());
  };

  // The program's start-up order.
  AttachForm(m_, form, /*relayout=*/true);
  SetPanelSpec(m_, *Panel1, "100|70", true);
  SetPanelSpec(m_, *Panel2, "100|20", true);
  SetPanelSpec(m_, *Panel3, "100|30", true);
  SetPanelSpec(m_, *Panel4, "30|30", true);
  SetStretch(m_, true, true);
  SetArrangement(m_, "panel4,panel1,panel2,panel3", true);
  SetColumns(m_, 1, true);
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) AllowSolo(m_, *panel);
  // Set after all the start-up calls, so every expected number is measured from 778 x 631.
  SetClientSize(778, 631);
  formResizes_.clear();
}

void MainWindowTest::SetClientSize(int width, int height) {
  form_->SetClientWidth(width);
  form_->SetClientHeight(height);
}

// The panel must be registered; PanelIndex would otherwise give -1.
PanelEntry& MainWindowTest::Entry(const TPanel* panel) {
  return m_.Panels[static_cast<std::size_t>(PanelIndex(m_, panel))];
}

int MainWindowTest::FrameW() const {
  return FrameWidth(*form_, true);
}
int MainWindowTest::FrameH() const {
  return FrameHeight(*form_, true);
}

std::vector<TRect> MainWindowTest::PanelBounds() const {
  return {Panel1->BoundsRect(), Panel2->BoundsRect(), Panel3->BoundsRect(), Panel4->BoundsRect()};
}

}  // namespace plevorin
