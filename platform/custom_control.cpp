#include "platform/custom_control.h"

#include "platform/canvas.h"
#include "platform/qt/control_peer.h"

namespace plevorin {

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {
  AttachPeer(MakePaintedPeer(*this));
}

void TCustomControl::Paint(TCanvas& canvas) {
  canvas.Brush().Color = Color();
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.FillRect(ClientRect());
}

}  // namespace plevorin
