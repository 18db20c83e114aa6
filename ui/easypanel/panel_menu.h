// The context menu of the managed panels, opened on their collapse buttons: panel commands
// (alone, full height, collapse all), layout styles, the column setting, title bars and
// bevel styles. It is made anew from the manager's state by every Relayout.
#pragma once

#include <string_view>

namespace plevorin {

class TObject;
struct TeasyPanel;

// The command keys in their fixed order; an entry's name is its key, and its position in
// this list (1 to 17) selects its effect.
inline constexpr std::string_view kPanelCommands =
    "collapseall,maximizeall,toggletitlebar,hidealltitlebars,UnhideAllTitleBars,hortop,horbot,"
    "llay,ChangeStyleFlat,ChangeStyleRaised,ChangeStyleLoweredRaised,ChangeStyleLowered,"
    "only1panel,maximizeminimize,vertleft,col1,col2,";

// Makes a new PanelMenu with the current check marks and gives it to every collapse button.
// The menu it replaces is freed by a later rebuild or command, once no command of it runs.
void RebuildPanelMenu(TeasyPanel& m);

// The click handler of every entry: runs the command named by the clicked entry (`sender`)
// on the panel whose collapse button opened the menu. An entry name that is not a command
// does nothing, and so does a panel command when the menu was not opened on a collapse button.
void PanelCommand(TeasyPanel& m, TObject* sender);

}  // namespace plevorin
