// One entry of a menu: caption (a caption of "-" is a separator), name, check mark, enabled
// state, click handler and sub-items. Freeing an item frees its sub-items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/events.h"

namespace plevorin {

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  [[nodiscard]] const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption) { caption_ = caption; }
  [[nodiscard]] bool IsLine() const { return caption_ == "-"; }
  [[nodiscard]] bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  [[nodiscard]] bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] TMenuItem* Items(int index) const;
  [[nodiscard]] TMenuItem* Parent() const { return parent_; }
  // Appends a new sub-item, owned by this item, and returns it.
  TMenuItem& AddItem(std::string_view caption, std::string_view name = {},
                     TNotifyEvent onClick = {});
  // Appends an existing item (taken out of its previous parent).
  void Add(TMenuItem& item);
  // Frees every sub-item.
  void Clear();

  // Fires OnClick with the item as sender, when the item is enabled.
  void Click();
  TNotifyEvent OnClick;

 private:
  void Detach(TMenuItem* item);

  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

}  // namespace plevorin
