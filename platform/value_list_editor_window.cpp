/*
 * Reads back what a value list editor's table widget shows, and drives that table with mouse, key
 * and input-method events sent straight to its widgets, so it reacts as it would to a person. Each
 * function reaches the table through the control's peer widget, cast to QTableWidget, and finds
 * the cell editor as a visible QLineEdit child of the viewport. Callers pass rows 1..RowCount, and
 * these are shifted to the model's 0-based rows before any lookup. Events go through sendEvent and
 * take effect before each call returns; the delegate's queued commit is the exception, and
 * SendCellEditEnd flushes it itself.
 */
#include "platform/value_list_editor_window.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

#include "platform/qt/control_peer.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

// Relies on the peer existing and on its widget being a QTableWidget; the static cast checks
// neither.
QTableWidget& TableOf(const TValueListEditor& editor) {
  return *static_cast<QTableWidget*>(editor.Peer()->Widget());
}

// The view keeps a closed editor, hidden, until its deferred deletion runs.
QLineEdit* OpenEditor(const TValueListEditor& editor) {
  // The first visible line edit wins, and a hidden one is skipped, so an editor that was just
  // closed counts as no editor.
  for (QLineEdit* line : TableOf(editor).viewport()->findChildren<QLineEdit*>()) {
    if (!line->isHidden()) return line;
  }
  return nullptr;
}

// The button that acts is always the left one; `held` is the set of buttons still down after the
// event, so a press passes LeftButton and a release passes NoButton.
void SendMouse(QTableWidget& table, const QPoint& at, QEvent::Type type, Qt::MouseButtons held) {
  QWidget* viewport = table.viewport();
  QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &event);
}

// The centre of the cell in the viewport, scrolled into view; false outside the table.
bool CellCentre(QTableWidget& table, int row, int col, QPoint& at) {
  // Row 1 maps to model row 0; an index outside the model is invalid, and the cell is treated as
  // outside the table.
  const QModelIndex index = table.model()->index(row - 1, col);
  if (!index.isValid()) return false;
  // Scrolling first makes visualRect describe a visible spot, so the event lands on the cell and
  // not outside the viewport.
  table.scrollTo(index);
  at = table.visualRect(index).center();
  return true;
}

void SendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
  // Press followed by release, the order in which a real key arrives.
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(&widget, &release);
}

}  // namespace

// Everything is taken from the widget rather than from the control's stored rows, so the result is
// what the window really displays.
ValueListEditorView ShownView(const TValueListEditor& editor) {
  QTableWidget& table = TableOf(editor);
  ValueListEditorView view;
  for (int col = 0; col < 2; ++col) {
    view.titles[col] = FromQt(table.model()->headerData(col, Qt::Horizontal).toString());
    view.colWidths[col] = table.columnWidth(col);
  }
  // The viewport excludes the row-number header and the scroll bar, so this is the width the two
  // columns share.
  view.cellAreaWidth = table.viewport()->width();
  // QFontInfo reports the font actually matched, not the one requested, so the family is an
  // installed one.
  const QFontInfo font(table.font());
  view.fontFamily = FromQt(font.family());
  view.fontPixelSize = font.pixelSize();
  view.rowNumbersShown = !table.verticalHeader()->isHidden();
  // rowCount counts data rows only, so cells[0] holds row 1; a cell without an item stays an empty
  // string.
  for (int row = 0; row < table.rowCount(); ++row) {
    std::array<std::string, 2>& cells = view.cells.emplace_back();
    for (int col = 0; col < 2; ++col) {
      if (const QTableWidgetItem* item = table.item(row, col); item != nullptr) {
        cells[col] = FromQt(item->text());
      }
    }
  }
  return view;
}

void SendCellClick(TValueListEditor& editor, int row, int col) {
  QTableWidget& table = TableOf(editor);
  QPoint at;
  if (!CellCentre(table, row, col, at)) return;
  SendMouse(table, at, QEvent::MouseButtonPress, Qt::LeftButton);
  SendMouse(table, at, QEvent::MouseButtonRelease, Qt::NoButton);
}

// Qt sends a double click as press, release, double click, release; the first pair makes the cell
// current, and the double click is the event the view's edit trigger reacts to.
bool SendCellDoubleClick(TValueListEditor& editor, int row, int col) {
  QTableWidget& table = TableOf(editor);
  QPoint at;
  if (!CellCentre(table, row, col, at)) return false;
  SendMouse(table, at, QEvent::MouseButtonPress, Qt::LeftButton);
  SendMouse(table, at, QEvent::MouseButtonRelease, Qt::NoButton);
  SendMouse(table, at, QEvent::MouseButtonDblClick, Qt::LeftButton);
  SendMouse(table, at, QEvent::MouseButtonRelease, Qt::NoButton);
  // Success is judged by whether an editor is open afterwards, not by whether the events were
  // accepted.
  return CellEditorOpen(editor);
}

bool CellEditorOpen(const TValueListEditor& editor) {
  return OpenEditor(editor) != nullptr;
}

std::string CellEditorText(const TValueListEditor& editor) {
  const QLineEdit* line = OpenEditor(editor);
  return line != nullptr ? FromQt(line->text()) : std::string();
}

bool SendCellEditorText(TValueListEditor& editor, std::string_view text) {
  QLineEdit* line = OpenEditor(editor);
  if (line == nullptr) return false;
  // Ctrl+A selects everything and Delete removes it, so the committed string replaces the whole
  // text instead of being inserted at the cursor.
  SendKey(*line, Qt::Key_A, Qt::ControlModifier);
  SendKey(*line, Qt::Key_Delete, Qt::NoModifier);
  // One input-method commit inserts the whole string in a single event, including characters that
  // no key produces.
  QInputMethodEvent commit;
  commit.setCommitString(ToQt(text));
  QCoreApplication::sendEvent(line, &commit);
  return true;
}

bool SendCellEditEnd(TValueListEditor& editor, CellEditEnd end) {
  QLineEdit* line = OpenEditor(editor);
  if (line == nullptr) return false;
  // Only Commit maps to Return; any other value sends Escape.
  SendKey(*line, end == CellEditEnd::Commit ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
  // The delegate commits on Enter through a queued call, after the editor has seen the key.
  QCoreApplication::sendPostedEvents(TableOf(editor).itemDelegate(), QEvent::MetaCall);
  return true;
}

}  // namespace plevorin
