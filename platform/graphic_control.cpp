/*
 * Gives a graphic control a painted peer; the base Paint draws nothing, so subclasses override it.
 */
#include "platform/graphic_control.h"

#include "platform/qt/control_peer.h"

namespace plevorin {

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {
  AttachPeer(MakePaintedPeer(*this));
}

void TGraphicControl::Paint(TCanvas& /*canvas*/) {}

}  // namespace plevorin
