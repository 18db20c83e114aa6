// The title bars of the managed panels: made at registration (title bar with caption label,
// bevel and collapse button, a background holding the panel's contents, a second collapse
// button for a hidden title bar), laid out and coloured by every layout, shown and hidden.
#pragma once

#include "lib/support/colors.h"

namespace plevorin {

struct TeasyPanel;

// The grey of panels that another panel's full height greys out.
inline constexpr TColor kDisabledPanelColor = 0xF5F5F5;

// Makes the controls of newly registered panel i and shows its title bar; the panel grows by
// the title bar's height and becomes collapsible.
void CreateTitleBar(TeasyPanel& m, int i);

// After the layout placed panel i: centres the caption, puts the collapse buttons at the
// right end, shows the bevel and the button in use, and greys the panel out with
// " (Disabled)" after its caption while another panel is at full height (the suffix is
// removed first, so it never accumulates).
void LayoutTitleBar(TeasyPanel& m, int i);

// The background a light horizontal gradient of `colour`, the title bar a darker vertical
// one, the collapse buttons plain `colour`.
void ApplyPanelColours(TeasyPanel& m, int i, TColor colour);

[[nodiscard]] bool TitleBarShown(const TeasyPanel& m, int i);
// Shows or hides panel i's title bar; nothing for an unregistered panel or when it already is
// so. A hidden title bar lowers the panel's minimum by its height, and the small collapse
// button in the panel's corner takes over.
void SetTitleBarVisible(TeasyPanel& m, int i, bool visible, bool relayout);
void ToggleTitleBar(TeasyPanel& m, int i, bool relayout);
// Every panel's title bar, then one relayout.
void HideAllTitleBars(TeasyPanel& m);
void ShowAllTitleBars(TeasyPanel& m);

}  // namespace plevorin
