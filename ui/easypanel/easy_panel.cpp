/*
 * Manages a form's panels as a column layout. AttachForm resets the manager, registers the form's
 * eligible panels through SetPanelSpec, and takes over the form's resize handler. Each setter
 * changes one setting and calls Relayout, which rebuilds the panel menu, updates the form's
 * minimum size, notifies OnLayoutChanged and runs ApplyLayout. ApplyLayout derives each panel's
 * effective spec and minimum height in PrepareLayout, then either records where the panels already
 * are (manual style) or flows them into columns with FlowColumns and PlaceColumns, animating
 * panels awaiting restore. Panels are addressed by index in Panels and by one-character codes in
 * the Grouping, Arrangement and RegisteredCodes strings.
 */
#include "ui/easypanel/easy_panel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "lib/easypanel/column_flow.h"
#include "lib/easypanel/panel_spec.h"
#include "lib/text/case.h"
#include "lib/text/text_pieces.h"
#include "platform/form.h"
#include "platform/pause.h"
#include "platform/popup_menu.h"
#include "platform/status_bar.h"
#include "ui/GPanel/gpanel.h"
#include "ui/easypanel/panel_animation.h"
#include "ui/easypanel/panel_menu.h"
#include "ui/easypanel/title_bars.h"
#include "ui/forms/control_bounds.h"
#include "ui/forms/panel_style.h"
#include "ui/forms/quiet_size.h"
#include "ui/forms/resize_handler.h"

namespace plevorin {
namespace {

PanelMargins Margins(const TeasyPanel& m) {
  // PanelMargins takes its fields in the order left, top, gap, right, bottom.
  return PanelMargins{m.MarginLeft, m.MarginTop, m.Gap, m.MarginRight, m.MarginBottom};
}

int StatusBarHeight(const TeasyPanel& m) {
  // An absent or hidden status bar takes no height.
  return m.StatusBar != nullptr && m.StatusBar->Visible() ? m.StatusBar->Height() : 0;
}

bool HasCode(std::string_view codes, int i) {
  return codes.find(PanelCode(i)) != std::string_view::npos;
}

// The inputs of a layout pass: the effective minimums and specs by panel index and the codes
// of the panels to lay out.
struct LayoutInput {
  std::array<int, kMaxPanels> minHeights{};
  std::array<std::string, kMaxPanels> specs;
  std::string codes;
};

// Every entry's MinHeight becomes its effective minimum; the arrangement keeps registered
// panels only, and only the solo panel while one is shown alone; ColumnWidth fits the widest
// of them.
LayoutInput PrepareLayout(TeasyPanel& m, std::string_view arrangement) {
  LayoutInput input;
  // Every registered panel gets its minimum, shown or not, so each stored MinHeight reflects its
  // current collapse and solo state.
  for (int i = 0; i < m.PanelCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    input.specs[at] = EffectiveSpec(m, i);
    input.minHeights[at] = SpecMinimum(input.specs[at]);
    m.Panels[at].MinHeight = input.minHeights[at];
  }
  // ColumnWidth is recomputed from zero on every pass.
  m.ColumnWidth = 0;
  for (char code : arrangement) {
    const int i = PanelIndexOfCode(code);
    // Unregistered codes and repeated codes are skipped, so each panel appears once; arrangement
    // "ABA" yields "AB" when both are registered.
    if (!IsRegistered(m, i) || HasCode(input.codes, i)) continue;
    const PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
    // In solo mode, panels not marked Solo are dropped.
    if (m.SoloMode && !e.Solo) continue;
    input.codes += code;
    const int minWidth = e.PanelField->Constraints().MinWidth();
    // A non-zero constraint minimum width wins over the design width; minimums 0 and 150 with
    // design widths 200 and 120 give a ColumnWidth of 200.
    m.ColumnWidth = std::max(m.ColumnWidth, minWidth != 0 ? minWidth : e.DesignWidth);
  }
  return input;
}

bool SoloPanelShown(const TeasyPanel& m, std::string_view codes) {
  if (!m.SoloMode) return false;
  return std::any_of(codes.begin(), codes.end(), [&m](char code) {
    return m.Panels[static_cast<std::size_t>(PanelIndexOfCode(code))].Solo;
  });
}

// Shows exactly the registered panels among `codes`.
void ShowOnly(TeasyPanel& m, std::string_view codes) {
  for (int i = 0; i < m.PanelCount; ++i) {
    // Registered panels whose code is absent from codes are hidden.
    m.Panels[static_cast<std::size_t>(i)].PanelField->SetVisible(HasCode(codes, i));
  }
}

void UpdateTitleBars(TeasyPanel& m, std::string_view codes) {
  for (char code : codes) {
    // Codes that map to no index are skipped.
    if (const int i = PanelIndexOfCode(code); i >= 0) LayoutTitleBar(m, i);
  }
}

// Manual style: the panels stay where they are; the title bars follow their sizes.
void ApplyManualLayout(TeasyPanel& m, const LayoutInput& input) {
  // Manual style keeps the prepared codes as the grouping and records the panels' current bounds
  // as their placement.
  m.Grouping = input.codes;
  ShowOnly(m, input.codes);
  for (char code : input.codes) {
    PanelEntry& e = m.Panels[static_cast<std::size_t>(PanelIndexOfCode(code))];
    e.PlacedLeft = e.PanelField->Left();
    e.PlacedTop = e.PanelField->Top();
    e.PlacedWidth = e.PanelField->Width();
    e.PlacedHeight = e.PanelField->Height();
  }
  UpdateTitleBars(m, input.codes);
}

// False when the form went away during an animation: nothing of it may be touched then.
bool ApplyFlowLayout(TeasyPanel& m, const LayoutInput& input, PanelLayout layout) {
  const PanelMargins margins = Margins(m);
  // The status bar's height is taken off the container's client height.
  const FlowArea area{m.Container->ClientWidth(), m.Container->ClientHeight() - StatusBarHeight(m),
                      m.ColumnWidth};
  const ColumnFlow flow = FlowColumns(input.codes, input.minHeights, layout, area, margins);
  // The flow results are stored on the manager for the rest of the layout and for its other users.
  m.Grouping = flow.grouping;
  m.GroupCount = flow.groupCount;
  m.AvailableHeight = flow.availableHeight;
  m.RequiredHeight = flow.requiredHeight;
  m.SpareHeight = flow.spareHeight;
  ShowOnly(m, m.Grouping);
  const PlacementArea placement{area.width, m.AvailableHeight, m.ColumnWidth,
                                m.Stretch || m.SoloMode, layout == PanelLayout::HorizontalBottom};
  for (const PanelPlace& place :
       PlaceColumns(m.Grouping, input.specs, input.minHeights, placement, margins)) {
    PanelEntry& e = m.Panels[static_cast<std::size_t>(place.index)];
    e.PlacedLeft = place.left;
    e.PlacedTop = place.top;
    e.PlacedWidth = place.width;
    e.PlacedHeight = place.height;
    // A panel being restored keeps its height; the animation below takes it up.
    const int height = e.RestorePending ? e.PanelField->Height() : place.height;
    (void)SetBoundsQuiet(*e.PanelField, place.width, height, place.top, place.left,
                         /*notify=*/true);
  }
  // Title bars follow the placed bounds before any animation starts.
  UpdateTitleBars(m, m.Grouping);
  for (char code : m.Grouping) {
    const int i = PanelIndexOfCode(code);
    if (i < 0 || !m.Panels[static_cast<std::size_t>(i)].RestorePending) continue;
    // The flag is cleared before the animation, so a layout that runs during it does not animate
    // the same panel again.
    m.Panels[static_cast<std::size_t>(i)].RestorePending = false;
    // The form may be gone after the animation; return at once without touching m.
    if (!AnimateRestore(m, i)) return false;
  }
  return true;
}

}  // namespace

// The animation pause processes messages while it waits.
TeasyPanel::TeasyPanel() : AnimationPause(PauseWithMessages) {}
TeasyPanel::~TeasyPanel() = default;
TeasyPanel& TeasyPanel::operator=(TeasyPanel&&) noexcept = default;

// A panel counts as registered when its index lies in 0 .. PanelCount - 1.
bool IsRegistered(const TeasyPanel& m, int i) {
  return i >= 0 && i < m.PanelCount;
}

// Matches by pointer; a null or unknown control gives -1.
int PanelIndex(const TeasyPanel& m, const TControl* panel) {
  if (panel == nullptr) return -1;
  for (int i = 0; i < m.PanelCount; ++i) {
    if (m.Panels[static_cast<std::size_t>(i)].PanelField == panel) return i;
  }
  return -1;
}

// Names compare without regard to case; the first match wins.
int PanelIndexByName(const TeasyPanel& m, std::string_view name) {
  for (int i = 0; i < m.PanelCount; ++i) {
    if (EqualsIgnoringCase(m.Panels[static_cast<std::size_t>(i)].PanelField->Name(), name)) {
      return i;
    }
  }
  return -1;
}

int CollapsedHeight(const TeasyPanel& m, int i) {
  const PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
  // The title bar's height counts only when the bar is shown.
  return CollapsedPanelHeight(TitleBarShown(m, i) ? m.TitleBarHeight : 0,
                              e.PanelField->BevelWidth(), m.ButtonHeight, m.CollapsedMinimum);
}

std::string EffectiveSpec(const TeasyPanel& m, int i) {
  // An unregistered index gets an empty spec.
  if (!IsRegistered(m, i)) return "";
  const PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
  bool collapsed = e.Collapsed && e.Collapsible;
  // A solo panel in solo mode is never collapsed; otherwise full-height mode collapses every panel
  // not marked FullHeight, overriding its own Collapsed and Collapsible.
  if (m.SoloMode && e.Solo) {
    collapsed = false;
  } else if (m.FullHeightMode) {
    collapsed = !e.FullHeight;
  }
  if (collapsed) return CollapsedPanelSpec(CollapsedHeight(m, i), m.CollapsedMinimum);
  // While the manager holds the constraint at 1, the panel's own is the saved one.
  const int constraint =
      e.MinHeightLowered ? e.SavedMinHeight : e.PanelField->Constraints().MinHeight();
  // Panels marked FullHeight or Solo get the full-height form of the spec.
  return FullPanelSpec(
      {e.Spec, constraint, TitleBarShown(m, i) ? m.TitleBarHeight : 0, e.FullHeight || e.Solo});
}

void AttachForm(TeasyPanel& m, TForm& form, bool relayout) {
  // AnimationPause is moved out and back so it survives the reset; every other field returns to
  // its default.
  auto pause = std::move(m.AnimationPause);
  m = TeasyPanel();
  m.AnimationPause = std::move(pause);
  m.StyleFlags = kStyleLLay;
  m.Form = &form;
  m.Container = &form;
  // The form's resize now reapplies the layout; the previous handler is kept and called at the end
  // of ApplyLayout.
  m.SavedResizeHandler =
      TakeOverResize(form, [&m](TObject* /*sender*/) { ApplyLayout(m, m.Arrangement); });
  m.StatusBar = FindStatusBar(form);
  std::vector<TPanel*> panels;
  for (int i = 0; i < form.ControlCount(); ++i) {
    auto* panel = dynamic_cast<TPanel*>(form.Controls(i));
    // Skips non-panels, unnamed panels, panels captioned " ", and panels named with the titlebar__
    // or background__ prefixes.
    if (panel == nullptr || panel->Name().empty() || panel->Caption() == " ") continue;
    if (StartsWith("titlebar__", panel->Name()) || StartsWith("background__", panel->Name())) {
      continue;
    }
    panels.push_back(panel);
  }
  // Panels are registered without relayout, so a single Relayout runs at the end.
  for (TPanel* panel : panels) SetPanelSpec(m, *panel, "", /*relayout=*/false);
  // The arrangement starts as the registration order.
  m.Arrangement = m.RegisteredCodes;
  Relayout(m, relayout);
}

void SetPanelSpec(TeasyPanel& m, TPanel& panel, std::string_view spec, bool relayout) {
  int i = PanelIndex(m, &panel);
  const bool isNew = i < 0;
  if (isNew) {
    // Panels beyond kMaxPanels are silently not registered.
    if (m.PanelCount >= kMaxPanels) return;
    i = m.PanelCount;
    PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
    e = PanelEntry();
    e.PanelField = &panel;
    // A new panel's current height serves as its design height, placed height and initial
    // minimums.
    e.PlacedHeight = e.DesignHeight = e.MinHeight = e.DeclaredMinHeight = panel.Height();
    e.DesignWidth = panel.Width();
  }
  PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
  // The panel's colour is read again on every call, for new and existing panels alike.
  e.OwnColor = panel.Color();
  if (isNew) {
    CreateTitleBar(m, i);
    m.RegisteredCodes += PanelCode(i);
  }
  StoredPanelSpec stored = NormalizePanelSpec(spec, e.DesignHeight, e.DeclaredMinHeight);
  e.Spec = std::move(stored.spec);
  e.DeclaredMinHeight = e.MinHeight = stored.minHeight;
  // PanelCount follows RegisteredCodes, which holds one code per registered panel.
  m.PanelCount = static_cast<int>(m.RegisteredCodes.size());
  Relayout(m, relayout);
}

void SetStretch(TeasyPanel& m, bool on, bool apply) {
  // Setting the current value does nothing, not even a layout.
  if (on == m.Stretch) return;
  m.Stretch = on;
  if (apply) ApplyLayout(m, m.Arrangement);
}

void SetArrangement(TeasyPanel& m, std::string_view names, bool relayout) {
  std::vector<std::string> registered;
  registered.reserve(static_cast<std::size_t>(m.PanelCount));
  for (int i = 0; i < m.PanelCount; ++i) {
    registered.push_back(m.Panels[static_cast<std::size_t>(i)].PanelField->Name());
  }
  // Names are turned into codes with ArrangementCodes against the registered panels' names.
  m.Arrangement = ArrangementCodes(names, registered);
  Relayout(m, relayout);
}

void SetColumns(TeasyPanel& m, int n, bool relayout) {
  m.ColumnSetting = n;
  Relayout(m, relayout);
}

void SetLayoutStyle(TeasyPanel& m, std::uint16_t flags, bool relayout) {
  m.StyleFlags = flags;
  Relayout(m, relayout);
}

void AllowSolo(TeasyPanel& m, const TPanel& panel) {
  if (const int i = PanelIndex(m, &panel); i >= 0) {
    // An unregistered panel is ignored.
    m.Panels[static_cast<std::size_t>(i)].SoloAllowed = true;
  }
}

int InnerHeight(const TeasyPanel& m, const TPanel& panel) {
  const int i = PanelIndex(m, &panel);
  if (i < 0) return 0;
  const TGPanel* bar = m.Panels[static_cast<std::size_t>(i)].TitleBar;
  // The title bar is subtracted only when it is visible and aligned to the top.
  const bool topBar = bar->Visible() && bar->Align() == TAlign::alTop;
  return panel.ClientHeight() - (topBar ? m.TitleBarHeight : 0);
}

int InnerWidth(const TeasyPanel& m, const TPanel& panel) {
  // An unregistered panel gives 0.
  return PanelIndex(m, &panel) < 0 ? 0 : panel.ClientWidth();
}

void Relayout(TeasyPanel& m, bool go) {
  // With go false, the setting is only stored and nothing is laid out.
  if (!go) return;
  RebuildPanelMenu(m);
  // The form's minimum size is maintained only for flow styles, not for manual layout.
  if (EffectiveLayout(m.StyleFlags, m.SoloMode) != PanelLayout::Manual) UpdateMinimumSize(m);
  if (m.OnLayoutChanged) m.OnLayoutChanged(nullptr);
  ApplyLayout(m, m.Arrangement);
}

void ApplyLayout(TeasyPanel& m, std::string_view arrangement) {
  if (m.Container == nullptr) return;
  // The arrangement may be the manager's own, which a nested layout could replace.
  const std::string codes(arrangement);
  const LayoutInput input = PrepareLayout(m, codes);
  const PanelLayout layout = EffectiveLayout(m.StyleFlags, m.SoloMode);
  if (layout == PanelLayout::Manual) {
    ApplyManualLayout(m, input);
  } else if (!ApplyFlowLayout(m, input, layout)) {
    return;
  }
  // The form's previous resize handler runs after the panels are placed.
  if (m.SavedResizeHandler) m.SavedResizeHandler(nullptr);
}

void UpdateMinimumSize(TeasyPanel& m) {
  if (m.Form == nullptr) return;
  TForm& form = *m.Form;
  const PanelMargins margins = Margins(m);
  // Frame sizes are added, so the minimums are set on the whole form and not only its client area.
  const int frameWidth = FrameWidth(form, /*withBorder=*/true);
  const int frameHeight = FrameHeight(form, /*withBorder=*/true);
  const int statusBar = StatusBarHeight(m);
  const LayoutInput input = PrepareLayout(m, m.Arrangement);
  const int columns =
      EffectiveColumnSetting(m.ColumnSetting, m.StyleFlags, SoloPanelShown(m, input.codes));
  const bool anyShown = !input.codes.empty();
  (void)SetMinWidthQuiet(form,
                         frameWidth + MinimumClientWidth(columns, m.ColumnWidth, anyShown, margins),
                         /*notify=*/false);
  // With no panel shown, only the top and bottom margins count.
  int clientHeight = margins.top + margins.bottom;
  if (anyShown) {
    std::vector<int> shown;
    for (int i = 0; i < m.PanelCount; ++i) {
      // Minimums of the shown panels, in index order, form part of the cache key.
      if (HasCode(input.codes, i)) shown.push_back(input.minHeights[static_cast<std::size_t>(i)]);
    }
    const std::string styleName = LayoutStyleName(m.StyleFlags);
    // The key combines minimums, style name, form name, columns, status bar and margins, so a
    // height cached for one set of inputs is reused only when all of them repeat.
    const std::string key =
        MinHeightKey(shown, {styleName, form.Name(), columns, statusBar}, margins);
    if (const std::optional<int> cached = m.MinHeightCache.Find(key)) {
      clientHeight = *cached;
    } else {
      clientHeight = MinimumClientHeight(input.codes, input.minHeights,
                                         EffectiveLayout(m.StyleFlags, m.SoloMode), columns,
                                         m.ColumnWidth, margins);
      m.MinHeightCache.Add(key, clientHeight);
    }
  }
  (void)SetMinHeightQuiet(form, frameHeight + statusBar + clientHeight, /*notify=*/false);
}

}  // namespace plevorin
