/*
 * Builds the panels' context menu from a fixed table of entries and turns a click on an entry into
 * a layout command. An entry's name is its key, and PanelCommand maps that key to a Command by its
 * position in kPanelCommands. It finds the panel through the collapse button the menu opened on.
 * Each rebuild retires the current menu instead of freeing it, and MenuCommandsRunning keeps
 * retired menus alive while a command of theirs is still on the stack.
 */
#include "ui/easypanel/panel_menu.h"

#include <string>
#include <vector>

#include "lib/easypanel/layout_style.h"
#include "lib/text/lists.h"
#include "platform/panel.h"
#include "platform/popup_menu.h"
#include "ui/easypanel/easy_panel.h"
#include "ui/easypanel/panel_modes.h"
#include "ui/easypanel/title_bars.h"

namespace plevorin {
namespace {

// Positions in kPanelCommands.
enum Command {
  // The values start at 1 and follow kPanelCommands key for key (col2 is 17). Reordering either
  // list breaks the mapping.
  kCollapseAll = 1,
  kMaximizeAll,
  kToggleTitleBar,
  kHideAllTitleBars,
  kUnhideAllTitleBars,
  kHorTop,
  kHorBot,
  kLLay,
  kStyleFlat,
  kStyleRaised,
  kStyleLoweredRaised,
  kStyleLowered,
  kOnly1Panel,
  kMaximizeMinimize,
  kVertLeft,
  kCol1,
  kCol2,
};

struct MenuEntry {
  std::string_view caption;  // "-" for a separator
  std::string_view key;
  // Null means the entry is never checked.
  bool (*checked)(const TeasyPanel& m);
};

bool StyleIs(const TeasyPanel& m, std::string_view name) {
  return LayoutStyleName(m.StyleFlags) == name;
}

// This is display order, not command order: the key picks the command, not the position here.
constexpr MenuEntry kEntries[] = {
    {"Toggle: Panel normal/maximized (ctrl-doubleclick)", "only1panel", nullptr},
    {"Toggle: Panel normal/full height (doubleclick)", "maximizeminimize", nullptr},
    {"Collapse all panels", "collapseall", nullptr},
    {"Uncollapse all panels", "maximizeall", nullptr},
    {"-", "", nullptr},
    {"Horizontal-Top layout", "hortop", [](const TeasyPanel& m) { return StyleIs(m, "hortop"); }},
    {"Horizontal-Bottom layout", "horbot",
     [](const TeasyPanel& m) { return StyleIs(m, "horbot"); }},
    {"L layout", "llay", [](const TeasyPanel& m) { return StyleIs(m, "llay"); }},
    {"Vertical layout", "vertleft", [](const TeasyPanel& m) { return StyleIs(m, "vertleft"); }},
    {"1 column width", "col1", [](const TeasyPanel& m) { return m.ColumnSetting == 1; }},
    {"2 columns width", "col2", [](const TeasyPanel& m) { return m.ColumnSetting == 2; }},
    {"-", "", nullptr},
    {"-", "", nullptr},
    {"Toggle: Titlebar visible/hidden", "toggletitlebar", nullptr},
    {"Hide all titlebars", "hidealltitlebars", nullptr},
    {"Show all titlebars", "UnhideAllTitleBars", nullptr},
    {"-", "", nullptr},
    {"Make all panels flat", "ChangeStyleFlat", nullptr},
    {"Make all panels raised", "ChangeStyleRaised", nullptr},
    {"Make all panels lowered+raised", "ChangeStyleLoweredRaised", nullptr},
    {"Make all panels lowered", "ChangeStyleLowered", nullptr},
};

// The menu an entry belongs to.
const TPopupMenu* MenuOf(const TComponent* item) {
  // Walks the owner chain from the item up to the first popup menu, or returns null when there is
  // none.
  for (const TComponent* c = item; c != nullptr; c = c->Owner()) {
    if (const auto* menu = dynamic_cast<const TPopupMenu*>(c); menu != nullptr) return menu;
  }
  return nullptr;
}

// The panel whose collapse button opened the menu; -1 when none did.
int PanelOfMenu(const TeasyPanel& m, const TPopupMenu* menu) {
  // PopupComponent is the control the menu was opened on. Only a registered panel's title button
  // or panel button counts.
  if (menu == nullptr || menu->PopupComponent() == nullptr) return -1;
  const TComponent* button = menu->PopupComponent();
  for (int i = 0; i < m.PanelCount; ++i) {
    const PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
    if (button == e.TitleButton || button == e.PanelButton) return i;
  }
  return -1;
}

void RunCommand(TeasyPanel& m, int command, int panel) {
  switch (command) {
    case kCollapseAll:
      CollapseAll(m);
      break;
    case kMaximizeAll:
      UncollapseAll(m);
      break;
    case kToggleTitleBar:
      ToggleTitleBar(m, panel, /*relayout=*/true);
      break;
    case kHideAllTitleBars:
      HideAllTitleBars(m);
      break;
    case kUnhideAllTitleBars:
      ShowAllTitleBars(m);
      break;
    case kHorTop:
      SetLayoutStyle(m, kStyleHorTop, /*relayout=*/true);
      break;
    case kHorBot:
      SetLayoutStyle(m, kStyleHorBot, /*relayout=*/true);
      break;
    case kLLay:
      SetLayoutStyle(m, kStyleLLay, /*relayout=*/true);
      break;
    case kStyleFlat:
    case kStyleRaised:
    case kStyleLoweredRaised:
    case kStyleLowered:
      // The four bevel commands are consecutive, so the offset is the style. For example,
      // kStyleLoweredRaised (11) minus kStyleFlat (9) gives style 2.
      SetAllPanelStyles(m, command - kStyleFlat);
      break;
    // With a panel of -1 these two do nothing, because both test IsRegistered first.
    case kOnly1Panel:
      ToggleSolo(m, panel, /*relayout=*/true);
      break;
    case kMaximizeMinimize:
      ToggleFullHeight(m, panel, /*relayout=*/true);
      break;
    case kVertLeft:
      SetLayoutStyle(m, kStyleVertLeft, /*relayout=*/true);
      break;
    case kCol1:
      SetColumns(m, 1, /*relayout=*/true);
      break;
    case kCol2:
      SetColumns(m, 2, /*relayout=*/true);
      break;
    default:
      break;
  }
}

}  // namespace

void RebuildPanelMenu(TeasyPanel& m) {
  // Retired menus are freed only when no command is running; otherwise one of them may own the
  // entry whose handler is still on the stack.
  if (m.MenuCommandsRunning == 0) m.RetiredMenus.clear();
  // The current menu is retired, not freed, because this rebuild can be reached from one of its
  // own commands through Relayout.
  if (m.PanelMenu) m.RetiredMenus.push_back(std::move(m.PanelMenu));
  m.PanelMenu = MakeUnowned<TPopupMenu>();
  TMenuItem& items = m.PanelMenu->Items();
  for (const MenuEntry& entry : kEntries) {
    if (entry.caption == "-") {
      items.AddItem("-");
      continue;
    }
    TMenuItem& item =
        items.AddItem(entry.caption, entry.key, [&m](TObject* sender) { PanelCommand(m, sender); });
    item.SetChecked(entry.checked != nullptr && entry.checked(m));
  }
  for (int i = 0; i < m.PanelCount; ++i) {
    PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
    // Both collapse buttons of each registered panel switch to the new menu, so a retired menu is
    // never opened again.
    e.TitleButton->SetPopupMenu(m.PanelMenu.get());
    e.PanelButton->SetPopupMenu(m.PanelMenu.get());
  }
}

void PanelCommand(TeasyPanel& m, TObject* sender) {
  const auto* item = dynamic_cast<const TMenuItem*>(sender);
  if (item == nullptr) return;
  // The command may rebuild the menu this entry belongs to; it must outlive the command.
  struct Running {
    TeasyPanel& m;
    // The count stays above zero for the whole command, so any rebuild it triggers keeps the
    // retired menus.
    explicit Running(TeasyPanel& manager) : m(manager) { ++m.MenuCommandsRunning; }
    ~Running() { --m.MenuCommandsRunning; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  } running(m);
  // The menu is found before anything is erased, so the test below can spare the menu this entry
  // belongs to.
  const TPopupMenu* menu = MenuOf(item);
  // Menus replaced by earlier commands are done with, unless one runs a command around this.
  if (m.MenuCommandsRunning == 1) {
    // Only the outermost command prunes. Its own menu survives whether it is retired or still
    // current.
    std::erase_if(m.RetiredMenus, [menu](const Owned<TPopupMenu>& r) { return r.get() != menu; });
  }
  // When the menu was not opened on a collapse button, the panel is -1.
  RunCommand(m, ListIndexOf(item->Name(), kPanelCommands, ","), PanelOfMenu(m, menu));
}

}  // namespace plevorin
