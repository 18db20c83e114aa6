/*
 * Builds the context menu as a flat list: thirteen fixed entries, commands and separators,
 * followed by one toggle entry for each definition marked InMenu. Each toggle entry carries its
 * definition's 1-based position, the same numbering the column-list functions use.
 */
#include "lib/easygrid/grid_menu_model.h"

#include "lib/support/path_shorten.h"

namespace plevorin {

std::vector<GridMenuEntryT> GridMenuEntries(
    const ColumnList& columns, const std::function<std::string(std::int32_t)>& menuCaption,
    GridLookStateT look) {
  const GridMenuEntryT line{"-", GridCommand::Separator};
  std::vector<GridMenuEntryT> entries = {
      {"Save grid as Html", GridCommand::SaveHtml},
      {"Print Grid", GridCommand::PrintGrid},
      line,
      {"Font..", GridCommand::Font},
      {"Proportional Font on/off", GridCommand::ProportionalFont},
      {"Reset Font", GridCommand::ResetFont},
      line,
      {"Grid bands", GridCommand::Bands, look.bands},
      {"Vertical lines", GridCommand::VertLines, look.vertLines},
      {"Horizontal lines", GridCommand::HorzLines, look.horzLines},
      line,
      {"Show all columns (alt-F2)", GridCommand::ShowAllColumns},
      line,
  };
  // Entries follow definition order, not display order, and hidden definitions still get an entry,
  // left unchecked.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const ColDataT& c = columns[i];
    if (!c.InMenu) continue;
    entries.push_back({ShortenPath(menuCaption(c.FieldId), kColumnCaptionLength, ".."),
                       GridCommand::ToggleColumn, c.Visible, static_cast<std::int32_t>(i) + 1});
  }
  return entries;
}

}  // namespace plevorin
