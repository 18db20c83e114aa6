// PathInputT: the path-edit registry. Edit fields that hold a folder or file path register
// here; each then shows by its colour whether its path exists and the resolved path as its
// hint, and a double click opens a folder or file dialog (FileDialogs(), see
// platform/file_dialogs.h). Entries are numbered 1..count and never removed.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lib/support/colors.h"
#include "lib/support/path_edit_text.h"
#include "platform/events.h"
#include "ui/forms/control_slot.h"

namespace plevorin {

class TEdit;

struct PathInputEntry {
  ControlSlot slot;  // the edit's place; the entry's identity
  std::string filter;
  PathEditKind kind = PathEditKind::Folder;
  // What the edit had at its first registration.
  TColor normalColor = 0;
  TNotifyEvent previousChange;
  TNotifyEvent previousDblClick;
};

struct PathInputT {
  static constexpr std::int32_t kCapacity = 200;
  TColor invalidColor = clSilver;
  std::int32_t count = 0;
  std::array<PathInputEntry, kCapacity + 1> entries;  // 1..count; 0 is never an entry
};

// A registration beyond the registry's 200 entries.
class PathInputsFull : public std::length_error {
 public:
  PathInputsFull();
};

// The program's registry, empty until the start-up registers its edits.
[[nodiscard]] PathInputT& PathInputs();

// No entries; the invalid colour silver.
void ResetPathInputs(PathInputT& registry);

// Registers the edit in `slot` (nothing happens when the slot holds no edit), or registers it
// again: the first registration remembers the edit's colour and its change and double-click
// handlers, every registration takes the kind, sets the filter "Any file (*.*)", installs the
// registry's handlers, turns the hint on and refreshes the edit. The registry must outlive
// the edit. Throws PathInputsFull for a new slot when 200 are registered.
void RegisterPathEdit(PathInputT& registry, const ControlSlot& slot, PathEditKind kind);

// RegisterPathEdit for every edit of every form of the application (owned at any depth) whose
// name begins with "editfolder" or "editfile" (ResetPathInputs first is the caller's choice).
void RegisterNamedPathEdits(PathInputT& registry);

// The number of the entry whose slot holds `edit`; 0 when none does.
[[nodiscard]] std::int32_t FindPathEdit(const PathInputT& registry, const TEdit& edit);

// The path entry n's text stands for (ResolvePathText); "" for no entry or no edit.
[[nodiscard]] std::string ResolvePathEdit(const PathInputT& registry, std::int32_t n);
// Whether that path exists as a folder or file, as the entry's kind asks.
[[nodiscard]] bool PathEditValid(const PathInputT& registry, std::int32_t n);
// The normal colour when the path is valid, else the invalid colour; the resolved path (with
// "/" separators) as hint; then the edit's own change handler, with a null sender.
void RefreshPathEdit(PathInputT& registry, std::int32_t n);
// Asks for a folder or a file, starting at the longest existing folder of the edit's text,
// and writes the choice into the edit without its change handler. Then the edit's own
// double-click handler runs (sender: the edit), and the entry is refreshed if the text changed.
// A cancelled dialog changes nothing; an edit that is not registered is left alone.
void BrowsePathEdit(PathInputT& registry, TEdit& edit);

// Sets the text of the edit in `slot` with its change handler detached; false when the text
// was already that or the slot holds no edit.
bool SetEditTextQuiet(const ControlSlot& slot, std::string_view text);

}  // namespace plevorin
