// The grid binder on the cast-list set-up: lazy filling while scrolling, the no-data state,
// column declarations and visibility, header clicks and the sort edit.
#include "ui/easygrid/easy_grid.h"

#include <gtest/gtest.h>

#include "lib/superar/catalogue.h"
#include "platform/bitmap.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "tests/support/picture_output.h"
#include "tests/ui/easygrid/cast_grid.h"

namespace plevorin {
namespace {

using Header = std::vector<std::string>;
// The header titles in declaration order.
const Header kCastHeader = {"Section", "SectionNumber", "Cast", "URL", "Role"};

// Returns the field ids of the visible columns, in binder order.
std::vector<int> VisibleFields(const TEasyGrid& binder) {
  std::vector<int> ids;
  for (const ColDataT& c : binder.Columns) {
    if (c.Visible) ids.push_back(c.FieldId);
  }
  return ids;
}

std::vector<int> AllFields(const TEasyGrid& binder) {
  std::vector<int> ids;
  for (const ColDataT& c : binder.Columns) ids.push_back(c.FieldId);
  return ids;
}

class EasyGrid : public testing::Test {
 protected:
  CastGrid cast;
};

TEST_F(EasyGrid, StartsWithTheFiveDeclaredColumnsAndAnEmptyRow) {
  // Columns holds three fields (96, 69, 88) ahead of the declared five, and only the five start
  // visible.
  EXPECT_EQ(AllFields(cast.binder), (std::vector<int>{96, 69, 88, 56, 59, 0, 51, 52}));
  EXPECT_EQ(VisibleFields(cast.binder), (std::vector<int>{56, 59, 0, 51, 52}));
  EXPECT_EQ(cast.Header(), kCastHeader);
  // An empty table still shows one blank record row under the header.
  EXPECT_EQ(cast.grid.RowCount(), 2);
  EXPECT_TRUE(cast.FilledRows().empty());
  EXPECT_EQ(cast.grid.FixedCols(), 0);
  EXPECT_EQ(cast.grid.VisibleRowCount(), CastGrid::kVisibleRows);
  // Five equal specs "0.1|20" share the client width less the lines; leftovers go first.
  const int available = cast.grid.ClientWidth() - 5 * cast.grid.GridLineWidth();
  int total = 0;
  for (int c = 0; c < 5; ++c) {
    // The tolerance of one pixel allows for leftover pixels going to the first columns.
    EXPECT_NEAR(cast.grid.ColWidths(c), available / 5, 1);
    total += cast.grid.ColWidths(c);
  }
  EXPECT_EQ(total, available);
  EXPECT_EQ(cast.edit.Text(), "orig#");
}

TEST_F(EasyGrid, FillsOnlyTheRowsAroundTheVisibleOnes) {
  cast.Import(300);
  EXPECT_EQ(cast.grid.RowCount(), 301);
  EXPECT_EQ(cast.FilledRows(), Rows(1, 72));  // top row 1, 20 visible, 1 more, 50 margin
  EXPECT_EQ(cast.grid.Cells(2, 72), "Person 72");
  EXPECT_EQ(cast.grid.Cells(4, 1), "Role 300");
  // LoadedFrom and LoadedTo record the filled range.
  EXPECT_EQ(cast.binder.LoadedFrom, 1);
  EXPECT_EQ(cast.binder.LoadedTo, 72);

  cast.grid.SetTopRow(200);  // as the scroll bar does; the grid reports it
  // 200 + 20 + 1 + 50 = 271. The rows filled for the earlier view are emptied, not kept.
  EXPECT_EQ(cast.FilledRows(), Rows(200, 271));
  EXPECT_EQ(cast.grid.Cells(2, 200), "Person 200");

  SendScrollBarPosition(cast.grid, true, 279);  // the last full view: top row 280
  // Scroll position 279 puts row 280 on top. With 300 records and 20 visible rows this is the last
  // full view, and filling stops at the record count.
  EXPECT_EQ(cast.grid.TopRow(), 280);
  EXPECT_EQ(cast.FilledRows(), Rows(280, 300));
  SendKey(cast.grid, VK_HOME, '\0');  // Home goes to the first row
  EXPECT_EQ(cast.grid.TopRow(), 1);
  EXPECT_EQ(cast.FilledRows(), Rows(1, 72));
}

TEST_F(EasyGrid, AShorterImportWhileScrolledDownFillsTheRowsInView) {
  cast.Import(300);
  cast.grid.SetTopRow(250);
  cast.Import(100);
  // The grid had to pull its top row back; the rows now in view are the ones filled.
  const int top = cast.grid.TopRow();
  // With 100 records and 20 visible rows the top row can be at most 81.
  EXPECT_LE(top, 81);
  EXPECT_EQ(cast.FilledRows(), Rows(top, 100));
  EXPECT_EQ(cast.grid.Cells(2, 100), "Person 100");
}

TEST_F(EasyGrid, AltClicksHideColumnsUpToTheNoDataState) {
  cast.Import(300);
  // Each Alt-click hides the column clicked, whether on the header (row 0) or on a record row (row
  // 3). Five clicks on column 0 hide all five columns.
  for (int i = 0; i < 5; ++i) cast.ClickCell(i % 2 == 0 ? 0 : 3, 0, TShiftFlag::ssAlt);
  EXPECT_TRUE(VisibleFields(cast.binder).empty());
  EXPECT_EQ(cast.grid.ColCount(), 1);
  EXPECT_EQ(cast.grid.RowCount(), 2);
  EXPECT_EQ(cast.grid.Cells(0, 0), "No Data displayable");
  // The no-data message is one column spanning the whole client width, drawn in the fixed colour.
  EXPECT_EQ(cast.grid.ColWidths(0), cast.grid.ClientWidth());
  TBitmap b(cast.grid.ClientWidth(), cast.grid.ClientHeight());
  cast.grid.Paint(b.Canvas());
  SaveTestPicture(b, "easy_grid_no_data");
  EXPECT_EQ(b.Pixel(cast.grid.ClientWidth() - 3, 3), ColorToRGB(cast.grid.FixedColor()));

  // Returns true when a column was shown, and false on the repeat because nothing changes.
  EXPECT_TRUE(ShowAllColumns(cast.binder, true));
  EXPECT_EQ(VisibleFields(cast.binder), (std::vector<int>{96, 69, 88, 56, 59, 0, 51, 52}));
  EXPECT_EQ(cast.Header(), (Header{"Included", "Number", "#orig", "Section", "SectionNumber",
                                   "Cast", "URL", "Role"}));
  // The "Number" column holds the record number.
  EXPECT_EQ(cast.grid.Cells(1, 5), "5");
  EXPECT_EQ(cast.FilledRows(), Rows(1, 72));
  EXPECT_FALSE(ShowAllColumns(cast.binder, true));
}

TEST_F(EasyGrid, NoDataWhileTheTableIsEmpty) {
  for (int id : {56, 59, 0, 51, 52}) HideColumn(cast.binder, id, false);
  RefreshGrid(cast.binder);
  // With no records the message is "No Data", unlike "No Data displayable" when records exist but
  // no column is visible.
  EXPECT_EQ(cast.grid.Cells(0, 0), "No Data");
}

TEST_F(EasyGrid, RedeclaringKeepsThePlaceAndShowsTheColumn) {
  HideColumn(cast.binder, 51, true);
  // Redeclaring a hidden field keeps its position and width spec and shows it again. AddColumn
  // replaces the spec.
  DeclareColumn(cast.binder, "URL", 51, true);
  EXPECT_EQ(AllFields(cast.binder), (std::vector<int>{96, 69, 88, 56, 59, 0, 51, 52}));
  EXPECT_EQ(cast.binder.Columns[6].WidthSpec, "0.1|20");
  AddColumn(cast.binder, 51, "3|40", true);
  EXPECT_EQ(cast.binder.Columns[6].WidthSpec, "3|40");
  EXPECT_EQ(cast.Header(), kCastHeader);
  // "3|40" makes URL wider than Cast at "0.1|20".
  EXPECT_GT(cast.grid.ColWidths(3), cast.grid.ColWidths(2));
  // A field marked hidden cannot be shown, neither by a declaration nor by a request.
  SetFieldEntry(cast.table, 52, "invisibleRole");
  HideColumn(cast.binder, 52, false);
  // Returns true for a known field even though the column stays hidden, and false for the unknown
  // id 77.
  EXPECT_TRUE(ShowColumn(cast.binder, 52, true));
  EXPECT_FALSE(cast.binder.Columns[7].Visible);
  EXPECT_FALSE(ShowColumn(cast.binder, 77, true));
}

TEST_F(EasyGrid, ShiftClicksOnHeadersEditTheSortOrder) {
  cast.Import(30);
  struct Step {
    const char* name;
    int col;
    TShiftState held;
    const char* order;
  };
  const TShiftState shift = TShiftFlag::ssShift;
  const TShiftState ctrlShift = TShiftState(TShiftFlag::ssShift) | TShiftFlag::ssCtrl;
  // The order is joined with "^", and "-" marks a descending key. Shift replaces the order, and
  // Ctrl+Shift adds the column or flips its direction.
  const Step steps[] = {
      {"shift on Cast", 2, shift, "cast"},
      {"again: descending", 2, shift, "-cast"},
      {"ctrl-shift on Role adds it", 4, ctrlShift, "-cast^role"},
      {"again: Role descending", 4, ctrlShift, "-cast^-role"},
      {"a plain click sorts nothing", 1, {}, "-cast^-role"},
  };
  int sorts = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    cast.ClickCell(0, step.col, step.held);
    EXPECT_EQ(cast.table.sortOrder, step.order);
    EXPECT_EQ(cast.edit.Text(), step.order);
    if (std::string(step.name).rfind("a plain", 0) != 0) ++sorts;
    EXPECT_EQ(cast.watch->sorts, sorts);
  }
  // Each sort started with the new order already in the edit.
  EXPECT_EQ(cast.watch->editTexts,
            (std::vector<std::string>{"cast", "-cast", "-cast^role", "-cast^-role"}));
  // Sorting descending with natural comparison puts "Person 30" first.
  EXPECT_EQ(cast.grid.Cells(2, 1), "Person 30");
  // A shift-click on a record row is no header click.
  cast.ClickCell(3, 2, shift);
  EXPECT_EQ(cast.table.sortOrder, "-cast^-role");
}

TEST_F(EasyGrid, TypingSortsPerKeystrokeAndTheWriteBackDoesNot) {
  cast.Import(30);
  cast.edit.SetFocus();
  const std::string typed = "-cast";
  cast.edit.SetText("");
  // Clearing the edit already sorts once, by the empty order.
  EXPECT_EQ(cast.watch->sorts, 1);
  for (std::size_t i = 1; i <= typed.size(); ++i) {
    cast.edit.TextFromWindow(typed.substr(0, i));  // the window reports each keystroke
    EXPECT_EQ(cast.watch->sorts, static_cast<int>(i) + 1);
    EXPECT_EQ(cast.table.sortOrder, typed.substr(0, i));
  }
  EXPECT_EQ(cast.grid.Cells(2, 1), "Person 30");
  EXPECT_EQ(cast.grid.Cells(2, 30), "Person 1");
  // Refreshing writes the order back into the edit without sorting.
  cast.table.sortOrder = "section^cast";
  RefreshGrid(cast.binder);
  EXPECT_EQ(cast.edit.Text(), "section^cast");
  // 6 = 1 for the cleared edit + 5 keystrokes. The write-back added none.
  EXPECT_EQ(cast.watch->sorts, 6);
}

TEST_F(EasyGrid, DraggedColumnsTakeTheirDefinitionsAlong) {
  cast.Import(30);
  const TRect cast0 = cast.grid.CellRect(2, 0);
  const TRect role = cast.grid.CellRect(4, 0);
  const int y = (cast0.Top + cast0.Bottom) / 2;
  // Drags the Cast header from column 2 onto column 4. The binder moves the column definitions
  // with it.
  SendMouseDown(cast.grid, TMouseButton::mbLeft, cast0.Left + 10, y);
  SendMouseMove(cast.grid, cast0.Left + 30, y, TShiftFlag::ssLeft);
  SendMouseMove(cast.grid, role.Left + 10, y, TShiftFlag::ssLeft);
  SendMouseUp(cast.grid, TMouseButton::mbLeft, role.Left + 10, y);
  EXPECT_EQ(VisibleFields(cast.binder), (std::vector<int>{56, 59, 51, 52, 0}));
  EXPECT_EQ(cast.Header(), (Header{"Section", "SectionNumber", "URL", "Role", "Cast"}));
  EXPECT_EQ(cast.grid.Cells(4, 7), "Person 7");
  // A refresh keeps the moved order.
  RefreshGrid(cast.binder);
  EXPECT_EQ(cast.grid.Cells(4, 7), "Person 7");
  // Record 7 has Role 30 + 1 - 7 = 24.
  EXPECT_EQ(cast.grid.Cells(3, 7), "Role 24");
  // This call removes the first entry, 96. The call with 99 changes nothing.
  DeleteColumn(cast.binder, 1);
  EXPECT_EQ(AllFields(cast.binder), (std::vector<int>{69, 88, 56, 59, 51, 52, 0}));
  DeleteColumn(cast.binder, 99);
  EXPECT_EQ(cast.binder.ColumnCount(), 7);
}

TEST_F(EasyGrid, PictureWithBands) {
  cast.Import(40);
  TBitmap b(cast.grid.ClientWidth(), cast.grid.ClientHeight());
  cast.grid.Paint(b.Canvas());
  SaveTestPicture(b, "easy_grid_bands");
  const int pitch = cast.grid.DefaultRowHeight() + cast.grid.GridLineWidth();
  const int x = cast.grid.ColWidths(0) - 3;
  // Two pixels below the tops of the first two record rows, the band colour and white alternate.
  EXPECT_EQ(b.Pixel(x, pitch + 2), RGB(255, 254, 225));
  EXPECT_EQ(b.Pixel(x, 2 * pitch + 2), clWhite);
}

}  // namespace
}  // namespace plevorin
