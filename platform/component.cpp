/*
 * Implements ownership and free notification for components. An owner lists what it makes in
 * creation order and frees it in reverse through FreeComponent. Observer links are stored on both
 * sides, so whichever component is freed first removes itself from the other's list and calls the
 * other's Removed. The destructor tells observers first, then frees owned components, then leaves
 * its owner's list.
 */
#include "platform/component.h"

#include <algorithm>

#include "lib/text/search.h"

namespace plevorin {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_ != nullptr) {
    owner_->components_.push_back(this);
    // A new component takes its owner's design state.
    designing_ = owner_->designing_;
  }
}

TComponent::~TComponent() {
  // The list is moved out first, so Removed handlers that change links cannot disturb this loop.
  const std::vector<TComponent*> observers = std::move(observers_);
  for (TComponent* o : observers) {
    auto& theirs = o->observers_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    o->Removed(this);
  }
  // The last made goes first, as each may refer to those made before it.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Clearing owner_ first keeps the child's destructor from searching this list, from which it
    // has already been popped.
    last->owner_ = nullptr;
    components_.pop_back();
    FreeComponent(last);
  }
  if (owner_ != nullptr) {
    auto& list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_) {
    // Equal length plus a match at position 1 means the whole name matches, not just a part of it.
    if (c->name_.size() == name.size() && PosCase(name, c->name_) == 1) return c;
  }
  return nullptr;
}

void TComponent::SetDesigning(bool designing) {
  designing_ = designing;
  for (TComponent* c : components_) c->SetDesigning(designing);
}

void TComponent::FreeNotification(TComponent* other) {
  if (other == nullptr || other == this) return;
  // Both sides know each other, so that whichever goes first unhooks the other.
  if (std::find(other->observers_.begin(), other->observers_.end(), this) ==
      other->observers_.end()) {
    other->observers_.push_back(this);
    observers_.push_back(other);
  }
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (other == nullptr) return;
  auto& theirs = other->observers_;
  theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
  observers_.erase(std::remove(observers_.begin(), observers_.end(), other), observers_.end());
}

void TComponent::Removed(TComponent* /*other*/) {}

// A null component is ignored; otherwise BeforeDestruction runs before delete.
void FreeComponent(TComponent* component) {
  if (component == nullptr) return;
  component->BeforeDestruction();
  delete component;
}

}  // namespace plevorin
