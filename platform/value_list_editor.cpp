#include "platform/value_list_editor.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <exception>

#include "platform/application.h"
#include "platform/qt/control_peer.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

constexpr int kKeyCol = 0;
constexpr int kValueCol = 1;

// The table takes the item over at once.
QTableWidgetItem* MakeItem(std::string_view text, Qt::ItemFlags flags) {
  auto* item = new QTableWidgetItem(ToQt(text));
  item->setFlags(flags);
  return item;
}

class ValueListPeer : public ControlPeer {
 public:
  ValueListPeer(TValueListEditor& control, QTableWidget* table)
      : ControlPeer(control, table), table_(table) {
    table_->setColumnCount(2);
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Tab leaves the control, as it does from every other field of a form.
    table_->setTabKeyNavigation(false);
    // Values are shown as stored: one line, cut at the cell's edge rather than shortened.
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideNone);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(kKeyCol, QHeaderView::Interactive);
    // The value column's right border is the view's edge; its width follows the key column.
    header->setSectionResizeMode(kValueCol, QHeaderView::Fixed);
    // Row heights follow the font alone, small fonts included (see SetFont).
    table_->verticalHeader()->setMinimumSectionSize(1);

    QObject::connect(table_, &QTableWidget::itemChanged, table_, [this](QTableWidgetItem* item) {
      auto* editor = static_cast<TValueListEditor*>(Control());
      if (editor == nullptr || item->column() != kValueCol) return;
      // The cell editor commits inside Qt's signal: errors end in the error box here.
      try {
        editor->ValueFromWindow(item->row() + 1, FromQt(item->text()));
      } catch (const std::exception& e) {
        Application().ShowException(e);
      }
    });
    // A key is not for editing: a click or a move onto it lands on the row's value.
    QObject::connect(table_, &QTableWidget::currentCellChanged, table_, [this](int row, int col) {
      if (Control() != nullptr && row >= 0 && col == kKeyCol) {
        table_->setCurrentCell(row, kValueCol);
      }
    });
    QObject::connect(header, &QHeaderView::sectionResized, table_, [this](int logical) {
      if (Control() != nullptr && logical == kKeyCol) FitValueColumn();
    });
    table_->viewport()->installEventFilter(this);
  }

  void SetTitles(std::string_view keyTitle, std::string_view valueTitle) {
    table_->setHorizontalHeaderLabels({ToQt(keyTitle), ToQt(valueTitle)});
  }
  void SetKeyColumnWidth(int width) { table_->setColumnWidth(kKeyCol, width); }
  void SetValueColumnWidth(int width) {
    valueWidth_ = width;
    FitValueColumn();
  }

  // Rows change quietly: only the person's edits come back as itemChanged.
  void AppendRow(std::string_view key, std::string_view value) {
    const QSignalBlocker quiet(table_);
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, kKeyCol, MakeItem(key, Qt::ItemIsEnabled));
    table_->setItem(row, kValueCol,
                    MakeItem(value, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
    // Typing edits a value at once, without a click first to choose one.
    if (!table_->currentIndex().isValid()) {
      table_->selectionModel()->setCurrentIndex(table_->model()->index(row, kValueCol),
                                                QItemSelectionModel::NoUpdate);
    }
  }
  void SetValue(int row, std::string_view value) {
    QTableWidgetItem* item = table_->item(row, kValueCol);
    const QString text = ToQt(value);
    if (item == nullptr || item->text() == text) return;
    const QSignalBlocker quiet(table_);
    item->setText(text);
  }
  void ClearRows() {
    const QSignalBlocker quiet(table_);
    table_->setRowCount(0);
  }

  void SetFont(const TFont& font) override {
    ControlPeer::SetFont(font);
    QPalette p = table_->palette();
    p.setColor(QPalette::Text, ToQColor(font.Color()));
    table_->setPalette(p);
    // Rows as tall as a line of the font with a little room above and below.
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 4);
  }
  void SetColor(int rgb) override {
    QPalette p = table_->palette();
    p.setColor(QPalette::Base, ToQColor(rgb));
    table_->setPalette(p);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == table_->viewport() && event->type() == QEvent::Resize && Control() != nullptr) {
      FitValueColumn();
    }
    return ControlPeer::eventFilter(watched, event);
  }

 private:
  // The value column takes what the key column leaves of the view, and at least its own width.
  void FitValueColumn() {
    const int rest = table_->viewport()->width() - table_->columnWidth(kKeyCol);
    table_->setColumnWidth(kValueCol, std::max(valueWidth_, rest));
  }

  QTableWidget* table_;
  int valueWidth_ = 0;
};

ValueListPeer& PeerOf(const TValueListEditor& editor) {
  return *static_cast<ValueListPeer*>(editor.Peer());
}

}  // namespace

TValueListEditor::TValueListEditor(TComponent* owner) : TWinControl(owner) {
  AttachPeer(MakeNativePeer<ValueListPeer, QTableWidget>(*this));
  SetBorderStyle(TBorderStyle::bsSingle);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 306, 300);
  SetTitleCaptions("Key", "Value");
  SetColWidth(kKeyCol, colWidths_[kKeyCol]);
  SetColWidth(kValueCol, colWidths_[kValueCol]);
}

std::string_view TValueListEditor::TitleCaption(int col) const {
  return col == kKeyCol || col == kValueCol ? std::string_view(titles_[col]) : std::string_view();
}

void TValueListEditor::SetTitleCaptions(std::string_view keyTitle, std::string_view valueTitle) {
  titles_[kKeyCol] = keyTitle;
  titles_[kValueCol] = valueTitle;
  PeerOf(*this).SetTitles(keyTitle, valueTitle);
}

int TValueListEditor::ColWidth(int col) const {
  return col == kKeyCol || col == kValueCol ? colWidths_[col] : 0;
}

void TValueListEditor::SetColWidth(int col, int width) {
  if (col != kKeyCol && col != kValueCol) return;
  colWidths_[col] = std::max(0, width);
  if (col == kKeyCol) {
    PeerOf(*this).SetKeyColumnWidth(colWidths_[col]);
  } else {
    PeerOf(*this).SetValueColumnWidth(colWidths_[col]);
  }
}

std::string_view TValueListEditor::Key(int row) const {
  return HasRow(row) ? std::string_view(rows_[row - 1].key) : std::string_view();
}

std::string_view TValueListEditor::Value(int row) const {
  return HasRow(row) ? std::string_view(rows_[row - 1].value) : std::string_view();
}

void TValueListEditor::AppendRow(std::string_view key, std::string_view value) {
  rows_.push_back(Row{std::string(key), std::string(value)});
  PeerOf(*this).AppendRow(key, value);
  Change();
}

void TValueListEditor::SetValue(int row, std::string_view value) {
  if (!HasRow(row) || rows_[row - 1].value == value) return;
  rows_[row - 1].value = value;
  PeerOf(*this).SetValue(row - 1, value);
  Change();
}

void TValueListEditor::ClearRows() {
  if (rows_.empty()) return;
  rows_.clear();
  PeerOf(*this).ClearRows();
  Change();
}

void TValueListEditor::ValueFromWindow(int row, std::string_view text) {
  // Typed text is stored as text from code is; the cell already shows it, so only a caller
  // standing in for the person changes what the window shows.
  SetValue(row, text);
}

void TValueListEditor::Change() {
  if (OnChange) OnChange(this);
}

}  // namespace plevorin
