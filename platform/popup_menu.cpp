/*
 * Builds a fresh QMenu from the item tree on each Popup, shows it modally, and runs the chosen
 * item's Click. The popup component is watched with free notifications, so Removed clears it when
 * that component is freed.
 */
#include "platform/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <exception>

#include "platform/application.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

// Recurses through the tree. Hidden items are skipped, line items become separators, and items
// with children become submenus. The rest become actions; only checked ones are checkable, so
// unchecked items show no check mark.
void Fill(QMenu& menu, TMenuItem& item) {
  for (int i = 0; i < item.Count(); ++i) {
    TMenuItem* child = item.Items(i);
    if (!child->Visible()) continue;
    if (child->IsLine()) {
      menu.addSeparator();
      continue;
    }
    if (child->Count() > 0) {
      QMenu* sub = menu.addMenu(ToQt(child->Caption()));
      sub->setEnabled(child->Enabled());
      Fill(*sub, *child);
      continue;
    }
    QAction* action = menu.addAction(ToQt(child->Caption()));
    action->setEnabled(child->Enabled());
    action->setCheckable(child->Checked());
    action->setChecked(child->Checked());
    // The raw child pointer is only used while exec runs in Popup, since the menu and its actions
    // are local there.
    QObject::connect(action, &QAction::triggered, [child] {
      // A menu command runs inside Qt's signal: its errors end in the error box here.
      try {
        child->Click();
      } catch (const std::exception& e) {
        Application().ShowException(e);
      }
    });
  }
}

}  // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), items_(&Make<TMenuItem>(*this)) {}

void TPopupMenu::SetPopupComponent(TComponent* component) {
  // The old component's notification is dropped before the new one is registered.
  if (popupComponent_ != nullptr) RemoveFreeNotification(popupComponent_);
  popupComponent_ = component;
  if (component != nullptr) FreeNotification(component);
}

void TPopupMenu::Removed(TComponent* other) {
  if (other == popupComponent_) popupComponent_ = nullptr;
}

void TPopupMenu::Popup(int x, int y) {
  QMenu menu;
  Fill(menu, *items_);
  menu.exec(QPoint(x, y));
}

}  // namespace plevorin
