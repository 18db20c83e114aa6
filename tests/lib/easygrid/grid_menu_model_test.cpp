/*
 * Tests GridMenuEntries, which builds a grid's context menu as thirteen fixed entries followed by
 * one ToggleColumn entry for each column definition with InMenu set. A caption callback supplies
 * each column's name by field id. The three flags in braces set the checks of the band, vertical
 * line and horizontal line entries in that order. Column entries carry the 1-based list index of
 * their definition and are checked when the column is visible.
 */
#include "lib/easygrid/grid_menu_model.h"

#include <gtest/gtest.h>

#include <string>

namespace plevorin {
namespace {

// inMenu defaults to true, so only the column kept out of the menu has to say so.
ColDataT Column(int fieldId, bool visible, bool inMenu = true) {
  ColDataT c;
  c.FieldId = fieldId;
  c.Visible = visible;
  c.InMenu = inMenu;
  return c;
}

// Captions built from the field id tie each column entry to its definition.
std::string Caption(std::int32_t fieldId) {
  return "Field " + std::to_string(fieldId);
}

TEST(GridMenuEntries, FixedEntriesThenOneCheckEntryPerListedColumn) {
  const ColumnList columns = {Column(96, false), Column(56, true), Column(7, true, false),
                              Column(0, true)};
  const auto entries = GridMenuEntries(columns, Caption, {true, false, true});
  const char* const fixed[] = {"Save grid as Html",
                               "Print Grid",
                               "-",
                               "Font..",
                               "Proportional Font on/off",
                               "Reset Font",
                               "-",
                               "Grid bands",
                               "Vertical lines",
                               "Horizontal lines",
                               "-",
                               "Show all columns (alt-F2)",
                               "-"};
  // Field 7 has InMenu false, so only three of the four columns add an entry.
  ASSERT_EQ(entries.size(), std::size(fixed) + 3);
  for (std::size_t i = 0; i < std::size(fixed); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].caption, fixed[i]);
    // Separators are exactly the "-" captions; every other fixed entry carries a command of its
    // own.
    EXPECT_EQ(entries[i].command == GridCommand::Separator, std::string(fixed[i]) == "-");
  }
  EXPECT_TRUE(entries[7].checked);
  EXPECT_FALSE(entries[8].checked);
  EXPECT_TRUE(entries[9].checked);
  struct Expected {
    const char* caption;
    bool checked;
    int column;
  };
  // The column is the list index, not a count of menu entries, so the skipped field 7 leaves a
  // gap: field 0 is column 4.
  const Expected columnEntries[] = {
      {"Field 96", false, 1}, {"Field 56", true, 2}, {"Field 0", true, 4}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(columnEntries[i].caption);
    const GridMenuEntryT& e = entries[std::size(fixed) + i];
    EXPECT_EQ(e.command, GridCommand::ToggleColumn);
    EXPECT_EQ(e.caption, columnEntries[i].caption);
    EXPECT_EQ(e.checked, columnEntries[i].checked);
    EXPECT_EQ(e.column, columnEntries[i].column);
  }
}

TEST(GridMenuEntries, LongCaptionsAreShortenedToForty) {
  const std::string longCaption = "Character names as credited in the final release";
  const auto entries =
      GridMenuEntries({Column(52, true)}, [&](std::int32_t) { return longCaption; }, {});
  // A caption over forty characters keeps its end: ".." plus the last 38 characters, so the result
  // is exactly 40.
  const std::string& caption = entries.back().caption;
  EXPECT_EQ(caption.size(), 40u);
  EXPECT_EQ(caption, ".." + longCaption.substr(longCaption.size() - 38));
  // A caption of exactly forty characters is not shortened.
  const auto exact =
      GridMenuEntries({Column(52, true)}, [](std::int32_t) { return std::string(40, 'x'); }, {});
  EXPECT_EQ(exact.back().caption, std::string(40, 'x'));
}

}  // namespace
}  // namespace plevorin
