// The context menu of the "Options" list: one command per template preset, which replaces the
// list's rows by the preset's; the next paste or "Transfer to WikiField" renders with them.
#pragma once

namespace plevorin {

class TValueListEditor;

// Gives the editor a popup menu (owned by the editor) with the presets in their order.
void AttachTemplatePresetMenu(TValueListEditor& editor);

}  // namespace plevorin
