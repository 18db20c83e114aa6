// Shows the gradient panel in its configurations and the gradient button in all six shapes
// and all presets, to look at on a real screen. "--quit-after MS" closes it by itself.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "ui/GPanel/gpanel.h"
#include "ui/GradBtn/grad_btn.h"

namespace plevorin {
namespace {

// A window showing gradient panels in several settings, then a three-column grid of gradient
// buttons and a status bar. status_ points at the status panel that the style buttons write their
// clicks to.
class DemoForm : public TForm {
 public:
  explicit DemoForm(TComponent* owner) : TForm(owner) {
    SetCaption("Gradient panel and gradient button");
    SetBounds(40, 40, 760, 520);
    SetColor(clBtnFace);
    AddPanels();
    AddButtons();
    auto& bar = Make<TStatusBar>(*this);
    bar.SetParent(this);
    bar.Panels().Add().SetText("Gradient demo");
    bar.Panels().Add().SetText("Alt+P clicks the first button");
    // status_ is set only after AddButtons, but clicks arrive once the application runs, so the
    // handlers never see it null.
    status_ = &bar.Panels().Items(1);
  }

 private:
  // Each piece is created through Make with the form as owner and parented to the form, so it is
  // shown inside the window.
  TGPanel& Panel(int left, int top, int width, int height, std::string_view caption) {
    auto& p = Make<TGPanel>(*this);
    p.SetParent(this);
    p.SetBounds(left, top, width, height);
    p.SetCaption(caption);
    return p;
  }

  void AddPanels() {
    // Left untouched to show the panel's own defaults; the void cast avoids an unused-variable
    // warning.
    TGPanel& defaults = Panel(10, 10, 230, 60, "defaults");
    (void)defaults;
    TGPanel& grey = Panel(250, 10, 230, 60, "black to white");
    grey.SetColor_1(clBlack);
    grey.SetColor_2(clWhite);
    TGPanel& progress = Panel(490, 10, 250, 60, "vertical, 60 %");
    progress.SetHorizontal(false);
    progress.SetPercent(60);
    progress.SetColor_1(clSilver);
    progress.SetColor_2(clWhite);
    progress.SetColor_3(clSilver);
    progress.SetBevelOuter(TBevelCut::bvNone);
    TGPanel& title = Panel(10, 80, 230, 24, "title bar, 20 %");
    title.SetHorizontal(false);
    title.SetPercent(20);
    title.SetColor_1(RGB(120, 150, 200));
    title.SetColor_2(RGB(170, 195, 235));
    title.SetColor_3(RGB(120, 150, 200));
    TGPanel& three = Panel(250, 80, 230, 60, "three colours, 50 %");
    three.SetPercent(50);
    three.SetColor_1(clRed);
    three.SetColor_2(clYellow);
    three.SetColor_3(clBlue);
    three.SetBevelInner(TBevelCut::bvLowered);
    three.SetBevelWidth(2);
    TGPanel& inactive = Panel(490, 80, 250, 60, "inactive: a plain panel");
    inactive.SetActive(false);
    TGPanel& background = Panel(10, 110, 230, 30, "background, 80 %");
    background.SetPercent(80);
    background.SetColor_1(RGB(250, 220, 200));
    background.SetColor_2(RGB(255, 245, 235));
    background.SetColor_3(RGB(250, 220, 200));
  }

  void AddButtons() {
    // These strings are only captions. The style itself comes from casting i, so each caption
    // names the style whose value is i.
    const char* styles[] = {"gsHorizontal", "gsVertical",   "gsElliptic",
                            "gsRectangle",  "gsVertCenter", "gsHorizCenter"};
    for (int i = 0; i < 6; ++i) {
      auto& b = Make<TGradBtn>(*this);
      b.SetParent(this);
      // i % 3 picks the column and i / 3 the row: i = 4 gives left 260 and top 210.
      b.SetBounds(10 + (i % 3) * 250, 160 + (i / 3) * 50, 230, 40);
      b.SetGradientStyle(static_cast<TGradientStyle>(i));
      // The "&" makes P the accelerator, which the status bar's Alt+P hint refers to.
      b.SetCaption(i == 0 ? std::string("&Paste (") + styles[i] + ")" : styles[i]);
      // The handler keeps its own copy of the style name.
      b.OnClick = [this, name = std::string(styles[i])](TObject*) {
        status_->SetText("clicked " + name);
      };
    }
    const char* presets[] = {"None", "GoldCoast", "LimeBox", "Aluminum", "SunRise", "BrassedOff"};
    for (int i = 0; i < 6; ++i) {
      auto& b = Make<TGradBtn>(*this);
      b.SetParent(this);
      b.SetBounds(10 + (i % 3) * 250, 280 + (i / 3) * 50, 230, 40);
      // Presets are a designer's tool: they apply only in design state.
      b.SetDesigning(true);
      b.SetPresets(static_cast<TPreset>(i));
      b.SetDesigning(false);
      b.SetCaption(presets[i]);
    }
    auto& disabled = Make<TGradBtn>(*this);
    disabled.SetParent(this);
    disabled.SetBounds(10, 400, 230, 40);
    disabled.SetCaption("Disabled");
    disabled.SetEnabled(false);
    auto& inset = Make<TGradBtn>(*this);
    inset.SetParent(this);
    inset.SetBounds(260, 400, 230, 40);
    inset.SetCaption("Inset, heavy, frame 3");
    inset.SetTextStyle(TTextStyle::tsInset);
    inset.SetTextShadeType(TShadeType::stHeavy);
    inset.SetBtnFrameSize(3);
    auto& right = Make<TGradBtn>(*this);
    right.SetParent(this);
    right.SetBounds(510, 400, 230, 40);
    right.SetCaption("Right justified");
    right.SetJustification(TJustification::jRight);
  }

  TStatusPanel* status_ = nullptr;
};

}  // namespace
}  // namespace plevorin

// The desktop's message bus library keeps buffers until exit; that is not ours to report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  using namespace plevorin;
  TApplication application(argc, argv);
  TForm& form = application.CreateForm<DemoForm>();
  TTimer* quit = nullptr;
  // The bound i + 1 < argc guarantees a value after "--quit-after". A non-numeric value gives
  // atoi's 0. Each occurrence adds another timer owned by the form.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--quit-after") {
      quit = &Make<TTimer>(form);
      quit->SetInterval(std::atoi(argv[i + 1]));
      quit->OnTimer = [&application](TObject*) { application.Terminate(); };
    }
  }
  // Closing the window also ends the application's run.
  form.OnClose = [&application](TObject*, TCloseAction&) { application.Terminate(); };
  application.Run();
  return 0;
}
