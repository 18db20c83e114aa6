/*
 * Keeps a tree of menu entries through parent pointers and child lists; Add and Detach keep both
 * sides in step, and AddItem creates children owned by their parent.
 */
#include "platform/menu_item.h"

#include <algorithm>

namespace plevorin {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Sub-items are freed first; then this item leaves its parent's list so the parent keeps no
  // pointer to it.
  Clear();
  if (parent_ != nullptr) parent_->Detach(this);
}

TMenuItem* TMenuItem::Items(int index) const {
  // Out-of-range indices, negative ones included, give null.
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

TMenuItem& TMenuItem::AddItem(std::string_view caption, std::string_view name,
                              TNotifyEvent onClick) {
  TMenuItem& item = Make<TMenuItem>(*this);
  item.SetCaption(caption);
  item.SetName(name);
  item.OnClick = std::move(onClick);
  Add(item);
  return item;
}

void TMenuItem::Add(TMenuItem& item) {
  // Adding an item to its own parent moves it to the end instead of listing it twice.
  if (item.parent_ != nullptr) item.parent_->Detach(&item);
  item.parent_ = this;
  items_.push_back(&item);
}

void TMenuItem::Detach(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  item->parent_ = nullptr;
}

void TMenuItem::Clear() {
  while (!items_.empty()) FreeComponent(items_.back());
}

void TMenuItem::Click() {
  // A disabled item ignores the click.
  if (enabled_ && OnClick) OnClick(this);
}

}  // namespace plevorin
