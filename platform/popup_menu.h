// A context menu. It remembers the control it was opened for (PopupComponent), so that one menu
// can serve several controls; its entries can be clicked from code as well.
#pragma once

#include "platform/component.h"
#include "platform/menu_item.h"

namespace plevorin {

class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* owner);

  [[nodiscard]] TMenuItem& Items() { return *items_; }
  [[nodiscard]] TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* component);
  // Shows the menu at a screen position and waits for the choice; the chosen item's Click runs.
  void Popup(int x, int y);

 protected:
  void Removed(TComponent* other) override;

 private:
  TMenuItem* items_;
  TComponent* popupComponent_ = nullptr;
};

}  // namespace plevorin
