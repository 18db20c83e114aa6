/*
 * Resolves a ControlSlot to a control at each use, through the stored field reader or by name
 * lookup in the owner, and switches that control's Enabled state.
 */
#include "ui/forms/control_slot.h"

#include "lib/text/case.h"

namespace plevorin {

ControlSlot::ControlSlot(const TComponent& owner, std::string_view name)
    : address_(&owner), name_(LowerCaseText(name)) {}

TControl* ControlSlot::Control() const {
  if (address_ == nullptr) return nullptr;
  if (read_ != nullptr) return read_(address_);
  // Name slots search the owner's components with the lower-cased name; a component that is not a
  // control gives null.
  return dynamic_cast<TControl*>(static_cast<const TComponent*>(address_)->FindComponent(name_));
}

bool ControlSlot::Enabled() const {
  const TControl* control = Control();
  return control == nullptr || control->Enabled();
}

void ControlSlot::SetEnabled(bool enabled) {
  if (TControl* control = Control(); control != nullptr) control->SetEnabled(enabled);
}

std::optional<bool> SwapControlEnabled(const ControlSlot& slot, bool enabled) {
  TControl* control = slot.Control();
  if (control == nullptr) return std::nullopt;
  const bool previous = control->Enabled();
  control->SetEnabled(enabled);
  return previous;
}

void SetControlEnabled(const ControlSlot& slot, bool enabled) {
  (void)SwapControlEnabled(slot, enabled);
}

}  // namespace plevorin
