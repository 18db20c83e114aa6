/*
 * A windowed control that attaches a painted peer in its constructor, so Peer() is never null for
 * SetOpaque. The default Paint fills the client rectangle with the control's colour.
 */
#include "platform/custom_control.h"

#include <QWidget>

#include "platform/canvas.h"
#include "platform/qt/control_peer.h"

namespace plevorin {

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {
  AttachPeer(MakePaintedPeer(*this));
}

void TCustomControl::SetOpaque(bool opaque) {
  Peer()->Widget()->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TCustomControl::Paint(TCanvas& canvas) {
  canvas.Brush().Color = Color();
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.FillRect(ClientRect());
}

}  // namespace plevorin
