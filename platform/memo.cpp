/*
 * Wraps a Qt plain-text edit as a multi-line field whose text lives in a string list. Changes made
 * from code go from the list to the window through LinesChanged, which joins the lines with '\n'
 * and writes them with the widget's signals blocked. Typing goes from the window to the list
 * through LinesFromWindow, which splits the text and assigns it. Each path ends by firing
 * OnChange.
 */
#include "platform/memo.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "platform/qt/control_peer.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

class MemoPeer : public ControlPeer {
 public:
  MemoPeer(TMemo& control, QPlainTextEdit* edit) : ControlPeer(control, edit), edit_(edit) {
    // Control() is checked for null before the widget text is handed to the memo.
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
      if (auto* m = static_cast<TMemo*>(Control()); m != nullptr) {
        m->LinesFromWindow(FromQt(edit_->toPlainText()));
      }
    });
  }
  void SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += '\n';
      text += lines[i];
    }
    // Blocking signals keeps this write from firing textChanged, which would feed the text back
    // through LinesFromWindow.
    const QSignalBlocker quiet(edit_);
    edit_->setPlainText(ToQt(text));
  }
  QPlainTextEdit* Edit() const { return edit_; }

 private:
  QPlainTextEdit* edit_;
};

MemoPeer& PeerOf(const TMemo& memo) { return *static_cast<MemoPeer*>(memo.Peer()); }

}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
  AttachPeer(MakeNativePeer<MemoPeer, QPlainTextEdit>(*this));
  lines_.OnChange = [this] { LinesChanged(); };
  SetBorderStyle(TBorderStyle::bsSingle);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 185, 89);
  SetScrollBars(TScrollStyle::ssNone);
}

void TMemo::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  PeerOf(*this).Edit()->setReadOnly(readOnly);
}

void TMemo::SetScrollBars(TScrollStyle style) {
  scrollBars_ = style;
  QPlainTextEdit* e = PeerOf(*this).Edit();
  const bool h = HasHorizontalBar(style);
  const bool v = HasVerticalBar(style);
  // Each bar is either always shown or never shown; there is no as-needed setting.
  e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // With a horizontal bar, lines run past the edge instead of wrapping at the widget width.
  e->setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TMemo::LinesChanged() {
  PeerOf(*this).SetLines(lines_.Lines());
  if (OnChange) OnChange(this);
}

void TMemo::LinesFromWindow(std::string_view text) {
  // The window's text has no final line break; one typed at the end is an empty last line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits on '\n' and keeps the segment after the last break, e.g. "a\nb\n" gives "a", "b" and an
  // empty line.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // Empty text would split into one empty line; it is cleared so that an empty field means no
  // lines.
  if (text.empty()) lines.clear();
  lines_.Assign(std::move(lines));
  if (OnChange) OnChange(this);
}

}  // namespace plevorin
