// The layout commands on the managed panels: collapsing a panel to its title bar, one panel at
// full height with the others collapsed, one panel shown alone, the handlers of the title
// bars and collapse buttons, and the panels' bevel style.
#pragma once

namespace plevorin {

class TObject;
struct TeasyPanel;

// Collapses panel i to its title bar (restore false) or restores it (restore true); nothing
// for an unregistered, hidden or not collapsible panel, or when it already is so. The panel's
// own minimum-height constraint is set aside while it is collapsed. With `animate`, a
// collapse is animated now and a restore by the layout that follows (when Animate is on);
// without, no layout follows. The panel stops being the one at full height or shown alone,
// and the manager leaves that mode.
void SetCollapsed(TeasyPanel& m, int i, bool restore, bool animate);
// Every panel collapsed (restored) without animation, then one relayout.
void CollapseAll(TeasyPanel& m);
void UncollapseAll(TeasyPanel& m);

// Puts panel i at full height (the others collapsed and greyed out, their minimum-height
// constraints set aside), or back. Another panel at full height gives way first.
void ToggleFullHeight(TeasyPanel& m, int i, bool relayout);
void ClearFullHeight(TeasyPanel& m, bool relayout);
// Shows panel i alone, filling the window, or returns to all panels; nothing for a panel
// that may not be shown alone.
void ToggleSolo(TeasyPanel& m, int i, bool relayout);
void ClearSolo(TeasyPanel& m, bool relayout);
// Leaves full height and solo.
void LeaveModes(TeasyPanel& m, bool relayout);

// A double click on a title bar or its caption label: leaves a mode that is on; otherwise
// Ctrl alone shows the panel alone, anything else puts it at full height. Nothing in the
// manual style.
void TitleDblClick(TeasyPanel& m, TObject* sender);
// A click on a collapse button collapses or restores its panel, animated.
void CollapseButtonClick(TeasyPanel& m, TObject* sender);

// SetPanelStyle (0 flat, 1 raised, 2 lowered+raised, 3 lowered) on every registered panel;
// no relayout.
void SetAllPanelStyles(TeasyPanel& m, int style);

}  // namespace plevorin
