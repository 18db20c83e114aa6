// The grid's context menu: export, print, fonts, bands and lines, and one check entry per
// column. It is made anew from the binder's state after every change, so that every check mark
// is current; one handler serves every entry and tells them apart by their position.
#pragma once

namespace plevorin {

struct TEasyGrid;

// Makes a new menu owned by the grid and attaches it; the previous one stays with the grid.
// Clicking an entry (by the person or by its Click) runs its command.
void RebuildMenu(TEasyGrid& grid);

}  // namespace plevorin
