#include "ui/easypanel/panel_modes.h"

#include <string>

#include "platform/label.h"
#include "ui/GPanel/gpanel.h"
#include "ui/easypanel/easy_panel.h"
#include "ui/easypanel/panel_animation.h"
#include "ui/forms/modifier_keys.h"
#include "ui/forms/panel_style.h"
#include "ui/forms/quiet_size.h"

namespace plevorin {
namespace {

PanelEntry& Entry(TeasyPanel& m, int i) {
  return m.Panels[static_cast<std::size_t>(i)];
}

// Holds panel i's minimum-height constraint at 1 while it is collapsed or another panel is at
// full height, and gives it back otherwise. Deciding from the state, instead of saving at each
// command, keeps the panel's own constraint whatever order the commands come in.
void SyncMinHeight(TeasyPanel& m, int i) {
  PanelEntry& e = Entry(m, i);
  TPanel& panel = *e.PanelField;
  const bool lowered = e.Collapsed || (m.FullHeightMode && !e.FullHeight);
  if (lowered && !e.MinHeightLowered) {
    e.SavedMinHeight = panel.Constraints().MinHeight();
    e.MinHeightLowered = true;
    (void)SetMinHeightQuiet(panel, 1, /*notify=*/true);
  } else if (!lowered && e.MinHeightLowered) {
    e.MinHeightLowered = false;
    (void)SetMinHeightQuiet(panel, e.SavedMinHeight, /*notify=*/true);
  }
}

void SyncAllMinHeights(TeasyPanel& m) {
  for (int i = 0; i < m.PanelCount; ++i) SyncMinHeight(m, i);
}

// The registered panel whose title bar (or caption label on it) is `sender`: the title bar's
// name is "titlebar__" + the panel's name.
int PanelOfTitle(const TeasyPanel& m, TObject* sender) {
  const auto* control = dynamic_cast<const TControl*>(sender);
  if (control == nullptr) return -1;
  if (dynamic_cast<const TLabel*>(control) != nullptr) control = control->Parent();
  if (control == nullptr) return -1;
  const std::string& name = control->Name();
  const std::size_t cut = name.find("__");
  if (cut == std::string::npos) return -1;
  return PanelIndexByName(m, std::string_view(name).substr(cut + 2));
}

}  // namespace

void SetCollapsed(TeasyPanel& m, int i, bool restore, bool animate) {
  if (!IsRegistered(m, i)) return;
  PanelEntry& e = Entry(m, i);
  if (!e.PanelField->Visible() || !e.Collapsible || e.Collapsed != restore) return;
  e.Collapsed = !restore;
  SyncMinHeight(m, i);
  e.RestorePending = restore && m.Animate && animate;
  e.Background->SetEnabled(restore);
  // A mode without its panel would hide every panel (solo) or collapse them all (full
  // height) with no title bar left to double-click: the mode ends with its panel.
  const bool wasFullHeight = e.FullHeight;
  const bool wasSolo = e.Solo;
  e.FullHeight = false;
  e.Solo = false;
  if (wasFullHeight) ClearFullHeight(m, /*relayout=*/false);
  if (wasSolo) ClearSolo(m, /*relayout=*/false);
  if (!restore && animate && !AnimateCollapse(m, i)) return;
  Relayout(m, animate);
}

void CollapseAll(TeasyPanel& m) {
  for (int i = 0; i < m.PanelCount; ++i) SetCollapsed(m, i, /*restore=*/false, false);
  Relayout(m, true);
}

void UncollapseAll(TeasyPanel& m) {
  for (int i = 0; i < m.PanelCount; ++i) SetCollapsed(m, i, /*restore=*/true, false);
  Relayout(m, true);
}

void ToggleFullHeight(TeasyPanel& m, int i, bool relayout) {
  if (!IsRegistered(m, i)) return;
  PanelEntry& e = Entry(m, i);
  const bool on = !e.FullHeight;
  for (int j = 0; j < m.PanelCount; ++j) Entry(m, j).FullHeight = false;
  e.FullHeight = on;
  m.FullHeightMode = on;
  SyncAllMinHeights(m);
  Relayout(m, relayout);
}

void ClearFullHeight(TeasyPanel& m, bool relayout) {
  for (int j = 0; j < m.PanelCount; ++j) Entry(m, j).FullHeight = false;
  m.FullHeightMode = false;
  SyncAllMinHeights(m);
  Relayout(m, relayout);
}

void ToggleSolo(TeasyPanel& m, int i, bool relayout) {
  if (!IsRegistered(m, i) || !Entry(m, i).SoloAllowed) return;
  if (m.SoloMode) {
    ClearSolo(m, /*relayout=*/false);
  } else {
    Entry(m, i).Solo = true;
    m.SoloMode = true;
  }
  Relayout(m, relayout);
}

void ClearSolo(TeasyPanel& m, bool relayout) {
  for (int j = 0; j < m.PanelCount; ++j) Entry(m, j).Solo = false;
  m.SoloMode = false;
  Relayout(m, relayout);
}

void LeaveModes(TeasyPanel& m, bool relayout) {
  ClearFullHeight(m, /*relayout=*/false);
  ClearSolo(m, /*relayout=*/false);
  Relayout(m, relayout);
}

void TitleDblClick(TeasyPanel& m, TObject* sender) {
  if (EffectiveLayout(m.StyleFlags, m.SoloMode) == PanelLayout::Manual) return;
  const int i = PanelOfTitle(m, sender);
  if (i < 0) return;
  const bool modeWasOn = m.SoloMode || m.FullHeightMode;
  LeaveModes(m, /*relayout=*/false);
  if (!modeWasOn) {
    if (ModifierKeys() == TShiftState(TShiftFlag::ssCtrl)) {
      ToggleSolo(m, i, /*relayout=*/false);
    } else {
      ToggleFullHeight(m, i, /*relayout=*/false);
    }
  }
  Relayout(m, true);
}

void CollapseButtonClick(TeasyPanel& m, TObject* sender) {
  for (int i = 0; i < m.PanelCount; ++i) {
    const PanelEntry& e = Entry(m, i);
    if (sender == e.TitleButton || sender == e.PanelButton) {
      SetCollapsed(m, i, /*restore=*/e.Collapsed, /*animate=*/true);
      return;
    }
  }
}

void SetAllPanelStyles(TeasyPanel& m, int style) {
  for (int i = 0; i < m.PanelCount; ++i) SetPanelStyle(*Entry(m, i).PanelField, style);
}

}  // namespace plevorin
