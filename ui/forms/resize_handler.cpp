#include "ui/forms/resize_handler.h"

#include <utility>

#include "platform/form.h"
#include "platform/panel.h"

namespace plevorin {
namespace {

bool HasResizeHandler(const TControl& control) {
  return dynamic_cast<const TForm*>(&control) != nullptr ||
         dynamic_cast<const TPanel*>(&control) != nullptr;
}

}  // namespace

TNotifyEvent GetResizeHandler(const TControl& control) {
  return HasResizeHandler(control) ? control.OnResize : TNotifyEvent{};
}

TNotifyEvent SwapResizeHandler(TControl& control, TNotifyEvent handler) {
  if (!HasResizeHandler(control)) return {};
  return std::exchange(control.OnResize, std::move(handler));
}

TNotifyEvent TakeOverResize(TControl& container, TNotifyEvent handler) {
  // A panel of this window layer never sizes itself to its content, so only a form has
  // something to give up.
  if (auto* form = dynamic_cast<TForm*>(&container); form != nullptr) {
    form->SetAutoSize(false);
    form->SetAutoScroll(false);
  }
  return SwapResizeHandler(container, std::move(handler));
}

}  // namespace plevorin
