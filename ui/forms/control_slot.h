// ControlSlot: how a library record refers to a control that may be created or replaced after
// the record was set up. The slot names the place that holds the control (a form's member
// variable, or a named component of an owner), never the control itself, so it reads whatever
// is there at each use. A null slot, or one whose place holds no control, means no control.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "lib/superar/progress.h"
#include "platform/control.h"

namespace plevorin {

class ControlSlot final : public BusyControl {
 public:
  // The null slot.
  ControlSlot() = default;
  // The variable at `field` (typically &form.Edit1); it must outlive every use of the slot.
  template <std::derived_from<TControl> T>
  explicit ControlSlot(T* const* field) : address_(field), read_(&ReadField<T>) {}
  // The component named `name` (ignoring case) among those `owner` owns, looked up at each
  // use; the owner must outlive every use of the slot.
  ControlSlot(const TComponent& owner, std::string_view name);

  [[nodiscard]] bool IsNull() const { return address_ == nullptr; }
  // The control the slot holds now; null when none.
  [[nodiscard]] TControl* Control() const;
  // The same place: the same variable, or the same owner and name (ignoring case).
  friend bool operator==(const ControlSlot& a, const ControlSlot& b) {
    return a.address_ == b.address_ && a.name_ == b.name_;
  }

  // The record table's busy control: a slot without a control reads as enabled and ignores
  // the change.
  [[nodiscard]] bool Enabled() const override;
  void SetEnabled(bool enabled) override;

 private:
  template <class T>
  static TControl* ReadField(const void* field) {
    return *static_cast<T* const*>(field);
  }

  const void* address_ = nullptr;
  TControl* (*read_)(const void*) = nullptr;
  std::string name_;  // lower-cased; empty for a variable
};

// Sets the slot's control enabled or disabled and returns what it was; nothing (and no
// change) when the slot holds no control.
std::optional<bool> SwapControlEnabled(const ControlSlot& slot, bool enabled);
// SwapControlEnabled without the answer.
void SetControlEnabled(const ControlSlot& slot, bool enabled);

}  // namespace plevorin
