/*
 * Keeps the path-edit registry. Registration binds a control slot to a kind and a filter and
 * stores the colour and handlers the edit had before. The edit's OnChange and OnDblClick become
 * PathEditChange and PathEditDblClick functors that look the edit up in the registry on each call:
 * when it is found they refresh or browse, otherwise they fall back to the stored handler. A
 * refresh colours the edit by whether its path is valid, puts the resolved path in the hint and
 * then calls the stored change handler. Lookups scan entries 1..count in order.
 */
#include "ui/pathedit/path_input.h"

#include <optional>
#include <utility>

#include "lib/support/path_files.h"
#include "lib/support/path_text.h"
#include "platform/application.h"
#include "platform/edit.h"
#include "platform/file_dialogs.h"
#include "platform/form.h"

namespace plevorin {
namespace {

constexpr std::string_view kAnyFile = "Any file (*.*)";

// Null when the slot holds nothing or holds a control that is not a TEdit.
TEdit* EditIn(const ControlSlot& slot) {
  return dynamic_cast<TEdit*>(slot.Control());
}

// n outside 1..count gives null, so 0, the "not found" number, never reaches an entry.
const PathInputEntry* EntryOf(const PathInputT& registry, std::int32_t n) {
  if (n < 1 || n > registry.count) return nullptr;
  return &registry.entries[static_cast<std::size_t>(n)];
}

// Matches by slot; FindPathEdit matches by control pointer instead. 0 means not found.
std::int32_t FindSlot(const PathInputT& registry, const ControlSlot& slot) {
  for (std::int32_t n = 1; n <= registry.count; ++n) {
    if (registry.entries[static_cast<std::size_t>(n)].slot == slot) return n;
  }
  return 0;
}

// The registry's handlers carry what the edit had before them, so that a registration after
// ResetPathInputs finds the edit's own handlers and colour again, not the registry's (whose
// calls to "the previous handler" would then come back to themselves without end).
struct PathEditChange {
  PathInputT* registry;
  ControlSlot slot;
  TNotifyEvent previous;
  TColor normalColor;

  // After ResetPathInputs sets count to 0, the slot is no longer found and the call passes to the
  // handler saved in the functor.
  void operator()(TObject* sender) const {
    if (const std::int32_t n = FindSlot(*registry, slot); n != 0) {
      RefreshPathEdit(*registry, n);
    } else if (previous) {
      previous(sender);
    }
  }
};

struct PathEditDblClick {
  PathInputT* registry;
  TNotifyEvent previous;

  // A sender that is not an edit, or an edit that is not registered, goes to the saved handler.
  void operator()(TObject* sender) const {
    auto* edit = dynamic_cast<TEdit*>(sender);
    if (edit != nullptr && FindPathEdit(*registry, *edit) != 0) {
      BrowsePathEdit(*registry, *edit);
    } else if (previous) {
      previous(sender);
    }
  }
};

// The edit's current colour may be the invalid colour left by an earlier refresh, so a functor's
// saved colour is preferred to Color().
void Remember(PathInputEntry& entry, const TEdit& edit) {
  if (const auto* ours = edit.OnChange.target<PathEditChange>(); ours != nullptr) {
    entry.previousChange = ours->previous;
    entry.normalColor = ours->normalColor;
  } else {
    entry.previousChange = edit.OnChange;
    entry.normalColor = edit.Color();
  }
  const auto* ours = edit.OnDblClick.target<PathEditDblClick>();
  entry.previousDblClick = ours != nullptr ? ours->previous : edit.OnDblClick;
}

// Walks the owned components of every component, at any depth; each slot names the edit's
// immediate owner.
void RegisterOwnedEdits(PathInputT& registry, const TComponent& owner) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    const TComponent& c = *owner.Components(i);
    if (const auto* edit = dynamic_cast<const TEdit*>(&c); edit != nullptr) {
      if (const std::optional<PathEditKind> kind = PathEditKindOfName(edit->Name())) {
        RegisterPathEdit(registry, ControlSlot(owner, edit->Name()), *kind);
      }
    }
    RegisterOwnedEdits(registry, c);
  }
}

}  // namespace

PathInputsFull::PathInputsFull()
    : std::length_error("The path-edit registry is full: at most 200 edits can be registered.") {}

PathInputT& PathInputs() {
  static PathInputT registry;
  return registry;
}

// Old entries stay in the array but become unreachable; the functors they installed stay on their
// edits and pass calls through.
void ResetPathInputs(PathInputT& registry) {
  registry.count = 0;
  registry.invalidColor = clSilver;
}

void RegisterPathEdit(PathInputT& registry, const ControlSlot& slot, PathEditKind kind) {
  TEdit* edit = EditIn(slot);
  if (edit == nullptr) return;
  // A slot that is already registered keeps the colour and handlers remembered at its first
  // registration.
  std::int32_t n = FindSlot(registry, slot);
  if (n == 0) {
    // Throws before count changes, so a full registry is left as it was.
    if (registry.count >= PathInputT::kCapacity) throw PathInputsFull();
    // Pre-increment: the first entry is number 1.
    n = ++registry.count;
    Remember(registry.entries[static_cast<std::size_t>(n)], *edit);
  }
  PathInputEntry& entry = registry.entries[static_cast<std::size_t>(n)];
  entry.slot = slot;
  entry.filter = kAnyFile;
  entry.kind = kind;
  // The functors carry copies of the saved handler and colour, so they still work after a reset
  // empties the registry.
  edit->OnChange = PathEditChange{&registry, slot, entry.previousChange, entry.normalColor};
  edit->OnDblClick = PathEditDblClick{&registry, entry.previousDblClick};
  edit->SetShowHint(true);
  // Refreshes at once, so colour and hint are right straight away; this also calls the saved
  // change handler once.
  RefreshPathEdit(registry, n);
}

void RegisterNamedPathEdits(PathInputT& registry) {
  TApplication& app = Application();
  for (int i = 0; i < app.ComponentCount(); ++i) {
    if (const auto* form = dynamic_cast<const TForm*>(app.Components(i)); form != nullptr) {
      RegisterOwnedEdits(registry, *form);
    }
  }
}

std::int32_t FindPathEdit(const PathInputT& registry, const TEdit& edit) {
  for (std::int32_t n = 1; n <= registry.count; ++n) {
    if (registry.entries[static_cast<std::size_t>(n)].slot.Control() == &edit) return n;
  }
  return 0;
}

std::string ResolvePathEdit(const PathInputT& registry, std::int32_t n) {
  const PathInputEntry* entry = EntryOf(registry, n);
  const TEdit* edit = entry != nullptr ? EditIn(entry->slot) : nullptr;
  return edit != nullptr ? ResolvePathText(edit->Text()) : std::string();
}

bool PathEditValid(const PathInputT& registry, std::int32_t n) {
  const PathInputEntry* entry = EntryOf(registry, n);
  return entry != nullptr && EditIn(entry->slot) != nullptr &&
         PathTextValid(ResolvePathEdit(registry, n), entry->kind);
}

// Resolves the text twice, once for validity and once for the hint.
void RefreshPathEdit(PathInputT& registry, std::int32_t n) {
  const PathInputEntry* entry = EntryOf(registry, n);
  TEdit* edit = entry != nullptr ? EditIn(entry->slot) : nullptr;
  if (edit == nullptr) return;
  edit->SetColor(PathEditValid(registry, n) ? entry->normalColor : registry.invalidColor);
  edit->SetHint(UnifySeparators(ResolvePathEdit(registry, n), "/"));
  if (entry->previousChange) entry->previousChange(nullptr);
}

void BrowsePathEdit(PathInputT& registry, TEdit& edit) {
  const std::int32_t n = FindPathEdit(registry, edit);
  if (n == 0) return;
  const PathInputEntry& entry = registry.entries[static_cast<std::size_t>(n)];
  const std::string start = ExistingFolderOf(edit.Text());
  const std::optional<std::string> chosen = entry.kind == PathEditKind::Folder
                                                ? FileDialogs().ChooseFolder(start)
                                                : FileDialogs().ChooseFile(start, entry.filter);
  // A cancelled dialog short-circuits, so the text is not touched and changed stays false.
  const bool changed = chosen.has_value() && SetEditTextQuiet(entry.slot, *chosen);
  // Runs even when the dialog was cancelled or the text was already the choice.
  if (entry.previousDblClick) entry.previousDblClick(&edit);
  // A refresh is needed because SetEditTextQuiet kept OnChange from running.
  if (changed) RefreshPathEdit(registry, n);
}

bool SetEditTextQuiet(const ControlSlot& slot, std::string_view text) {
  TEdit* edit = EditIn(slot);
  // Equal text returns false before any handler is touched.
  if (edit == nullptr || edit->Text() == text) return false;
  // With OnChange emptied, SetText runs neither the registry functor nor the saved handler; the
  // handler is put back right after.
  const TNotifyEvent handler = std::exchange(edit->OnChange, nullptr);
  edit->SetText(text);
  edit->OnChange = handler;
  return true;
}

}  // namespace plevorin
