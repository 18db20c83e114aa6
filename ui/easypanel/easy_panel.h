// TeasyPanel, the panel layout manager: it registers the top-level panels of a form, flows
// them into as many columns as the form's width allows, shares each column's height among its
// panels by their size specs, keeps the form's minimum size so that they still fit, and runs
// again on every resize of the form. The arithmetic lives window-free in lib/easypanel; the
// title bars and the layout commands are in title_bars.h, panel_modes.h and panel_menu.h.
//
// The manager is a plain record with operations that take it first. It refers to the form and
// its panels without owning them and must outlive the form it is attached to (the form's
// resize handler calls back into it). This manager knows no sidebar.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/easypanel/arrangement.h"
#include "lib/easypanel/layout_style.h"
#include "lib/easypanel/minimum_size.h"
#include "lib/support/colors.h"
#include "platform/component.h"
#include "platform/events.h"

namespace plevorin {

class TBevel;
class TControl;
class TForm;
class TGPanel;
class TLabel;
class TPanel;
class TPopupMenu;
class TStatusBar;
class TWinControl;

// One registered panel.
struct PanelEntry {
  TPanel* PanelField = nullptr;
  bool SoloAllowed = false;
  bool FullHeight = false;  // the panel at full height while the others are collapsed
  bool Solo = false;        // the panel shown alone
  // Made at registration; their parents (the panel or its title bar) own them.
  TGPanel* TitleBar = nullptr;
  TGPanel* Background = nullptr;  // holds the panel's former contents, below the title bar
  TLabel* CaptionLabel = nullptr;
  TPanel* TitleButton = nullptr;  // the collapse button on the title bar
  TPanel* PanelButton = nullptr;  // the collapse button while the title bar is hidden
  TBevel* Bevel = nullptr;
  TColor OwnColor = 0;  // the panel's colour, read again at every SetPanelSpec
  int DesignWidth = 0;
  int DesignHeight = 0;
  int PlacedTop = 0;
  int PlacedLeft = 0;
  int PlacedHeight = 0;
  int PlacedWidth = 0;
  // The panel's own minimum-height constraint while the manager holds it at 1 (the panel is
  // collapsed or another panel is at full height); MinHeightLowered says whether it does.
  int SavedMinHeight = 0;
  bool MinHeightLowered = false;
  // The effective minimum height of the last layout; DeclaredMinHeight is the minimum the
  // panel's spec gave (its height at registration until a spec names one), which an empty
  // spec keeps the panel at.
  int MinHeight = 0;
  int DeclaredMinHeight = 0;
  std::string Spec;  // the stored size spec (NormalizePanelSpec)
  bool Collapsed = false;
  bool Collapsible = false;
  bool RestorePending = false;  // the next layout animates the panel up to its placed height
};

struct TeasyPanel {
  TeasyPanel();
  ~TeasyPanel();
  TeasyPanel(const TeasyPanel&) = delete;
  TeasyPanel& operator=(const TeasyPanel&) = delete;
  // Fresh settings for AttachForm.
  TeasyPanel& operator=(TeasyPanel&&) noexcept;

  int RequiredHeight = 0;
  int MarginLeft = 8;
  int MarginTop = 8;
  int Gap = 8;
  int MarginRight = 8;
  int MarginBottom = 8;
  int TitleBarHeight = 24;
  std::string Arrangement;  // panel codes in the wanted order
  std::uint16_t StyleFlags = kStyleManual;
  int ColumnSetting = 2;  // columns the form's minimum width must hold
  int CollapsedMinimum = 24;
  int BevelHeight = 2;
  bool GradientTitleBars = true;
  int ColumnWidth = 0;
  int PanelCount = 0;
  bool Animate = true;
  bool SoloMode = false;
  bool FullHeightMode = false;
  bool Stretch = false;  // the columns share the container's width
  int ButtonHeight = 6;
  int ButtonWidth = 6;
  TNotifyEvent OnLayoutChanged;  // called by every Relayout before the layout
  std::string RegisteredCodes;
  // The panels the last layout showed, by columns ("01.32"); without columns in the manual
  // style.
  std::string Grouping;
  int GroupCount = 0;
  int AvailableHeight = 0;
  int SpareHeight = 0;
  // The panels' context menu, made anew by every Relayout. Replaced menus stay alive while a
  // command of theirs runs and are freed by a later rebuild or command.
  Owned<TPopupMenu> PanelMenu;
  std::vector<Owned<TPopupMenu>> RetiredMenus;
  int MenuCommandsRunning = 0;
  MinimumHeightCache MinHeightCache;
  TForm* Form = nullptr;
  TWinControl* Container = nullptr;
  TNotifyEvent SavedResizeHandler;  // the form's own, called after every layout
  TStatusBar* StatusBar = nullptr;
  std::array<PanelEntry, kMaxPanels> Panels;
  // Waits between two animation steps while events run; PauseWithMessages unless a test puts
  // its own in place. AttachForm keeps it.
  std::function<void(std::int64_t ms)> AnimationPause;
};

// Attaches the manager to `form`: fresh settings (margins and gap 8, title bars 24, two
// columns, the L layout, no stretch), the form's resize handler taken over (the one it had
// runs after every layout), its first status bar, and every direct child panel registered in
// child order, except panels without a name, title bars and backgrounds of another manager
// ("titlebar__", "background__") and panels captioned " ". The arrangement is all of them.
void AttachForm(TeasyPanel& m, TForm& form, bool relayout);

// Registers `panel` when it is new (giving it its title bar, buttons and background, which
// makes it TitleBarHeight taller) and stores its size spec (NormalizePanelSpec). A form has
// at most kMaxPanels panels registered; further panels are ignored.
void SetPanelSpec(TeasyPanel& m, TPanel& panel, std::string_view spec, bool relayout);
// Applies the layout when `on` changes it and `apply` is true.
void SetStretch(TeasyPanel& m, bool on, bool apply);
// The panels to lay out, by name (ArrangementCodes); registered panels not named are hidden.
void SetArrangement(TeasyPanel& m, std::string_view names, bool relayout);
void SetColumns(TeasyPanel& m, int n, bool relayout);
void SetLayoutStyle(TeasyPanel& m, std::uint16_t flags, bool relayout);
// Lets a registered panel be shown alone; nothing for any other.
void AllowSolo(TeasyPanel& m, const TPanel& panel);

// The panel's client area less a visible top title bar: what its contents may fill. 0 for a
// panel the manager has not registered.
[[nodiscard]] int InnerHeight(const TeasyPanel& m, const TPanel& panel);
[[nodiscard]] int InnerWidth(const TeasyPanel& m, const TPanel& panel);

// Nothing unless `go`. Otherwise rebuilds the panel menu, sets the form's minimum size
// (unless the style is manual), calls OnLayoutChanged and applies the layout.
void Relayout(TeasyPanel& m, bool go);
// The layout of the panels in `arrangement` (codes): flowed into columns, placed, their title
// bars updated; then the form's own resize handler runs. Every shown panel gets a place. The
// form's resize handler while attached.
void ApplyLayout(TeasyPanel& m, std::string_view arrangement);
// The form's minimum width for the effective column setting and its minimum height, searched
// once per configuration (MinHeightCache).
void UpdateMinimumSize(TeasyPanel& m);

// The index of a registered panel; -1 for any other control.
[[nodiscard]] int PanelIndex(const TeasyPanel& m, const TControl* panel);
// The index of the registered panel with that name (ignoring case); -1 when none.
[[nodiscard]] int PanelIndexByName(const TeasyPanel& m, std::string_view name);
[[nodiscard]] bool IsRegistered(const TeasyPanel& m, int i);

// The size spec panel i takes part in the layout with: its full spec, or its collapsed spec while
// it is collapsed or another panel is at full height; "" for an unregistered index.
[[nodiscard]] std::string EffectiveSpec(const TeasyPanel& m, int i);
// The height panel i collapses to.
[[nodiscard]] int CollapsedHeight(const TeasyPanel& m, int i);

}  // namespace plevorin
