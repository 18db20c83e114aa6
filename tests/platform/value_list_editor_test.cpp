/*
 * Tests the key/value grid editor against both its store and the window view that ShownView
 * reports. Each test starts from the fixture's form, three template rows and an OnChange recorder.
 * It checks that row text is kept verbatim, that changes are reported only when values really
 * change, that cell editing commits or cancels, and that captions, widths and font reach the
 * window. Rows count from 1, with row 0 as the title row.
 */
#include "platform/value_list_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/input.h"
#include "platform/value_list_editor_window.h"

namespace plevorin {
namespace {

using Cells = std::vector<std::array<std::string, 2>>;

// An editor on a shown form as the main window sets it up, with three template rows; every
// OnChange records the value of row 2 as the handler sees it.
class ValueListEditorTest : public testing::Test {
 protected:
  ValueListEditorTest() {
    form->SetBounds(0, 0, 400, 500);
    editor.SetParent(form.get());
    editor.SetBounds(8, 48, 241, 393);
    editor.SetTitleCaptions("Hallo", "ballo");
    editor.SetColWidth(0, 103);
    editor.SetColWidth(1, 132);
    editor.Font().SetName("Courier New");
    editor.Font().SetHeight(-11);
    editor.AppendRow("Table start", R"("{| cellspacing=7 cellpadding=6 border=1 width=100%"$)");
    editor.AppendRow("Cell quote start", R"("| """)");
    editor.AppendRow("Table end", R"("|}"$$)");
    form->Show();
    // The handler is set after the rows are appended, so seen starts empty in every test.
    editor.OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, &editor);
      seen.emplace_back(editor.Value(2));
    };
  }

  // form is declared before editor because editor's initializer dereferences it; members are
  // initialized in declaration order.
  Owned<TForm> form = MakeUnowned<TForm>();
  // Make returns a reference to an editor owned by the form, which frees it with the form.
  TValueListEditor& editor = Make<TValueListEditor>(*form);
  std::vector<std::string> seen;
};

TEST_F(ValueListEditorTest, RowsKeepKeysAndValuesVerbatimInStoreAndWindow) {
  const std::array<std::string, 2> added[] = {
      {"Empty", ""},
      {"Spaces kept", "  two before, one after "},
      {"Bars and dollars", "| a || b $ \"c$\" |"},
      {"UTF-8", "Darsteller – Rolle „Ärztin“ 日本"},
  };
  // The view of key 1 is taken before the appends, so the check below shows that appending leaves
  // earlier rows' storage in place.
  const std::string_view firstKey = editor.Key(1);
  for (const auto& [key, value] : added) editor.AppendRow(key, value);
  EXPECT_EQ(seen.size(), 4u);  // every appended row is a change

  Cells expected = {
      {"Table start", R"("{| cellspacing=7 cellpadding=6 border=1 width=100%"$)"},
      {"Cell quote start", R"("| """)"},
      {"Table end", R"("|}"$$)"},
  };
  // Three template rows plus four appended rows give 7 expected rows.
  expected.insert(expected.end(), std::begin(added), std::end(added));
  ASSERT_EQ(editor.RowCount(), static_cast<int>(expected.size()));
  // Rows are 1-based while expected is 0-based, hence row - 1.
  for (int row = 1; row <= editor.RowCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(editor.Key(row), expected[row - 1][0]);
    EXPECT_EQ(editor.Value(row), expected[row - 1][1]);
  }
  EXPECT_EQ(ShownView(editor).cells, expected);
  // Appending leaves the views of earlier rows in place.
  EXPECT_EQ(firstKey, "Table start");
  // Row 0 is the title row and 8 is one past the last row; both give empty text, as does -1.
  for (const int outside : {-1, 0, editor.RowCount() + 1}) {
    EXPECT_EQ(editor.Key(outside), "");
    EXPECT_EQ(editor.Value(outside), "");
  }
}

TEST_F(ValueListEditorTest, SetValueReportsOnlyRealChangesOfRowsThatExist) {
  struct Case {
    const char* name;
    int row;
    const char* value;
    bool changes;
  };
  const Case cases[] = {
      {"same value", 2, R"("| """)", false},
      {"new value", 2, "\"| ''\"", true},
      {"to empty", 2, "", true},
      {"empty again", 2, "", false},
      {"row 0 is the title row", 0, "x", false},
      {"negative row", -1, "x", false},
      {"after the last row", 4, "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = seen.size();
    // For cases that change nothing, the expected value is row 2's current value, captured before
    // SetValue runs.
    const std::string wanted = c.changes ? c.value : std::string(editor.Value(2));
    editor.SetValue(c.row, c.value);
    EXPECT_EQ(seen.size(), before + (c.changes ? 1 : 0));
    if (c.changes) {
      EXPECT_EQ(seen.back(), wanted);  // the handler already sees the new value
    }
    EXPECT_EQ(editor.Value(2), wanted);
    // cells leaves out the title row and counts from 0, so cells[1] is row 2.
    EXPECT_EQ(ShownView(editor).cells[1][1], wanted);
    EXPECT_EQ(editor.RowCount(), 3);
  }
  EXPECT_EQ(editor.Value(1), R"("{| cellspacing=7 cellpadding=6 border=1 width=100%"$)");
  EXPECT_EQ(editor.Value(3), R"("|}"$$)");
}

// The cases run in order on row 2, so each one starts from the previous stored value.
TEST_F(ValueListEditorTest, ValuesEditedInTheCellReachTheStoreAndOnChange) {
  struct Case {
    const char* name;
    const char* typed;
    CellEditEnd end;
    const char* stored;  // Value(2) afterwards
    std::size_t changes;
  };
  const Case cases[] = {
      {"commit", R"("| '' "$)", CellEditEnd::Commit, R"("| '' "$)", 1},
      {"commit keeps spaces, bars and UTF-8", "  ü | „x“ $ ", CellEditEnd::Commit, "  ü | „x“ $ ",
       1},
      {"commit of the same text", "  ü | „x“ $ ", CellEditEnd::Commit, "  ü | „x“ $ ", 0},
      {"commit of nothing", "", CellEditEnd::Commit, "", 1},
      {"escape", "dropped", CellEditEnd::Cancel, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shownBefore(editor.Value(2));
    seen.clear();
    // Row 2, column 1 is the value cell of the second row; a double click opens its cell editor.
    ASSERT_TRUE(SendCellDoubleClick(editor, 2, 1));
    EXPECT_EQ(CellEditorText(editor), shownBefore);  // the editor starts from the stored text
    ASSERT_TRUE(SendCellEditorText(editor, c.typed));
    EXPECT_EQ(CellEditorText(editor), c.typed);
    EXPECT_EQ(editor.Value(2), shownBefore);  // nothing is stored before Enter
    ASSERT_TRUE(SendCellEditEnd(editor, c.end));
    EXPECT_FALSE(CellEditorOpen(editor));
    EXPECT_EQ(editor.Value(2), c.stored);
    // seen holds one copy of the stored text for each change that was reported.
    EXPECT_EQ(seen, std::vector<std::string>(c.changes, c.stored));
    EXPECT_EQ(ShownView(editor).cells[1][1], c.stored);
  }
  EXPECT_EQ(editor.Key(2), "Cell quote start");
}

TEST_F(ValueListEditorTest, KeysRefuseEditsAndPassTypingToTheirValue) {
  // Column 0 holds keys, so no cell editor opens and no text can be sent.
  EXPECT_FALSE(SendCellDoubleClick(editor, 2, 0));
  EXPECT_FALSE(SendCellEditorText(editor, "new key"));
  // A click on a key makes its row's value current, so typing edits that value.
  SendCellClick(editor, 3, 0);
  SendKey(editor, 'X', 'x');
  ASSERT_TRUE(CellEditorOpen(editor));
  SendCellEditEnd(editor, CellEditEnd::Commit);
  EXPECT_EQ(editor.Value(3), "x");
  EXPECT_EQ(editor.Key(3), "Table end");
  EXPECT_EQ(ShownView(editor).cells[2], (std::array<std::string, 2>{"Table end", "x"}));
  EXPECT_EQ(seen.size(), 1u);
}

// Without any click, typing edits the value of row 1.
TEST_F(ValueListEditorTest, TypingStartsAtTheFirstValueWithoutAClick) {
  SendKey(editor, 'Q', 'q');
  ASSERT_TRUE(CellEditorOpen(editor));
  SendCellEditEnd(editor, CellEditEnd::Commit);
  EXPECT_EQ(editor.Value(1), "q");
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ValueListEditorTest, CaptionsWidthsAndFontReachTheWindow) {
  EXPECT_EQ(editor.TitleCaption(0), "Hallo");
  EXPECT_EQ(editor.TitleCaption(1), "ballo");
  // There are only two columns, so caption 2 is empty, and a width set for column 2 is ignored and
  // reads back as 0.
  EXPECT_EQ(editor.TitleCaption(2), "");
  EXPECT_EQ(editor.ColWidth(0), 103);
  EXPECT_EQ(editor.ColWidth(1), 132);
  editor.SetColWidth(2, 500);
  EXPECT_EQ(editor.ColWidth(2), 0);

  ValueListEditorView view = ShownView(editor);
  EXPECT_EQ(view.titles, (std::array<std::string, 2>{"Hallo", "ballo"}));
  // The font name set in the fixture is mapped to its installed family, and height -11 becomes an
  // 11-pixel size.
  EXPECT_EQ(view.fontFamily, "DejaVu Sans Mono");
  EXPECT_EQ(view.fontPixelSize, 11);
  EXPECT_FALSE(view.rowNumbersShown);

  // The value column fills what the key column leaves of the view, but never gets narrower
  // than its own width (the view scrolls then); the widths set stay what ColWidth reports.
  struct Case {
    const char* name;
    int editorWidth;
    int keyWidth;
    bool valueFills;
  };
  const Case cases[] = {
      {"as set up", 241, 103, true},   {"narrow", 200, 103, false},   {"wide", 420, 103, true},
      {"narrower key", 420, 60, true}, {"wide key", 241, 180, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.SetWidth(c.editorWidth);
    editor.SetColWidth(0, c.keyWidth);
    view = ShownView(editor);
    EXPECT_EQ(view.colWidths[0], c.keyWidth);
    // rest is what the key column leaves of the cell area; the value column takes it only when it
    // is wider than its own 132.
    const int rest = view.cellAreaWidth - c.keyWidth;
    EXPECT_EQ(rest > 132, c.valueFills);
    EXPECT_EQ(view.colWidths[1], c.valueFills ? rest : 132);
    EXPECT_EQ(editor.ColWidth(0), c.keyWidth);
    EXPECT_EQ(editor.ColWidth(1), 132);
  }
  EXPECT_TRUE(seen.empty());  // captions and widths are no change of the values
}

// ClearRows reports one change only when rows existed. By the time the handler runs, row 2 is
// gone, so it records "".
TEST_F(ValueListEditorTest, ClearRowsReportsOnceAndOnlyWhenThereWereRows) {
  editor.ClearRows();
  EXPECT_EQ(editor.RowCount(), 0);
  EXPECT_EQ(seen, std::vector<std::string>{""});
  EXPECT_TRUE(ShownView(editor).cells.empty());
  // With no rows, no cell exists to open an editor in.
  EXPECT_FALSE(SendCellDoubleClick(editor, 1, 1));
  editor.ClearRows();
  EXPECT_EQ(seen.size(), 1u);
  // Rows count from 1 again.
  editor.AppendRow("Row start", R"("|-"$)");
  EXPECT_EQ(editor.Key(1), "Row start");
  EXPECT_EQ(ShownView(editor).cells, (Cells{{"Row start", R"("|-"$)"}}));
}

}  // namespace
}  // namespace plevorin
