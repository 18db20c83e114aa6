/*
 * Makes a QCheckBox the native peer of TCheckBox. A user click reaches CheckedFromWindow, which
 * records the new state and calls Click. SetChecked from code updates the widget while its signals
 * are blocked, then calls Click itself.
 */
#include "platform/check_box.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "platform/qt/control_peer.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

class CheckBoxPeer : public ControlPeer {
 public:
  CheckBoxPeer(TCheckBox& control, QCheckBox* box) : ControlPeer(control, box), box_(box) {
    SetWidgetReportsClicks(true);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool checked) {
      if (auto* c = static_cast<TCheckBox*>(Control()); c != nullptr) c->CheckedFromWindow(checked);
    });
  }
  void SetText(std::string_view text) override { box_->setText(ToQt(text)); }
  void SetChecked(bool checked) {
    const QSignalBlocker quiet(box_);
    box_->setChecked(checked);
  }

 private:
  QCheckBox* box_;
};

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  AttachPeer(MakeNativePeer<CheckBoxPeer, QCheckBox>(*this));
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetChecked(bool checked) {
  // Setting the same state again neither touches the widget nor calls Click.
  if (checked == checked_) return;
  checked_ = checked;
  static_cast<CheckBoxPeer*>(Peer())->SetChecked(checked);
  Click();
}

void TCheckBox::CheckedFromWindow(bool checked) {
  checked_ = checked;
  Click();
}

}  // namespace plevorin
