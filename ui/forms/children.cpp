#include "ui/forms/children.h"

#include "platform/label.h"
#include "platform/win_control.h"
#include "ui/GPanel/gpanel.h"

namespace plevorin {
namespace {

// True when `control` is `other` or one of its parents.
bool Contains(const TControl& control, const TControl& other) {
  for (const TControl* c = &other; c != nullptr; c = c->Parent()) {
    if (c == &control) return true;
  }
  return false;
}

}  // namespace

void ShiftChildren(TWinControl& container, int dTop, int dLeft) {
  for (int i = 0; i < container.ControlCount(); ++i) {
    TControl& child = *container.Controls(i);
    child.SetBounds(child.Left() + dLeft, child.Top() + dTop, child.Width(), child.Height());
  }
}

void MoveChildrenTo(TWinControl& container, TWinControl& newParent) {
  if (&newParent == &container) return;
  int i = 0;
  while (i < container.ControlCount()) {
    TControl& child = *container.Controls(i);
    if (dynamic_cast<TGPanel*>(&child) != nullptr || Contains(child, newParent)) {
      ++i;
      continue;
    }
    if (auto* label = dynamic_cast<TLabel*>(&child); label != nullptr) {
      label->SetTransparent(true);
    }
    // Leaving the container moves the next child to this index.
    child.SetParent(&newParent);
  }
}

}  // namespace plevorin
