/*
 * EditPeer wraps a QLineEdit. Typing reaches TEdit through TextFromWindow, and text set from code
 * goes out through SetText. TEdit turns every TextChanged into OnChange.
 */
#include "platform/edit.h"

#include <QLineEdit>
#include <QPalette>

#include "platform/qt/control_peer.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"

namespace plevorin {

class EditPeer : public ControlPeer {
 public:
  EditPeer(TEdit& control, QLineEdit* line) : ControlPeer(control, line), line_(line) {
    // Only textEdited is connected, which Qt emits for user edits and not for setText, so text set
    // from code does not loop back.
    QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) {
      if (Control() != nullptr) Control()->TextFromWindow(FromQt(text));
    });
  }
  void SetText(std::string_view text) override {
    // The widget is left untouched when its text already matches.
    if (FromQt(line_->text()) != text) line_->setText(ToQt(text));
  }
  void SetColor(int rgb) override {
    QPalette p = line_->palette();
    p.setColor(QPalette::Base, ToQColor(rgb));
    line_->setPalette(p);
  }
  void SetReadOnly(bool readOnly) { line_->setReadOnly(readOnly); }

 private:
  QLineEdit* line_;
};

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  AttachPeer(MakeNativePeer<EditPeer, QLineEdit>(*this));
  SetBorderStyle(TBorderStyle::bsSingle);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

void TEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  // The static_cast relies on the constructor having attached an EditPeer.
  static_cast<EditPeer*>(Peer())->SetReadOnly(readOnly);
}

void TEdit::TextChanged() { Change(); }

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

}  // namespace plevorin
