/*
 * Makes a QPushButton the native peer of TButton. The peer forwards the widget's clicked signal to
 * the control's Click, skipping it when Control() is null, and sets the caption. The constructor
 * attaches the peer, makes the button a tab stop and sizes it 75 by 25.
 */
#include "platform/button.h"

#include <QPushButton>

#include "platform/qt/control_peer.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(TControl& control, QPushButton* button) : ControlPeer(control, button), button_(button) {
    SetWidgetReportsClicks(true);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
      if (Control() != nullptr) Control()->Click();
    });
  }
  void SetText(std::string_view text) override { button_->setText(ToQt(text)); }

 private:
  QPushButton* button_;
};

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  AttachPeer(MakeNativePeer<ButtonPeer, QPushButton>(*this));
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

}  // namespace plevorin
