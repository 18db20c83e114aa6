/*
 * Walks kTemplatePresets, adding to a popup menu made under the editor one item per preset
 * captioned "Templates: " plus its name, then sets that menu as the editor's.
 */
#include "app/template_preset_menu.h"

#include <string>

#include "app/value_list_templates.h"
#include "platform/menu_item.h"
#include "platform/popup_menu.h"
#include "platform/value_list_editor.h"
#include "wiki/templates/template_presets.h"

namespace plevorin {

void AttachTemplatePresetMenu(TValueListEditor& editor) {
  auto& menu = Make<TPopupMenu>(editor);
  for (const TemplatePreset& preset : kTemplatePresets) {
    menu.Items().AddItem("Templates: " + std::string(preset.name), {},
                         [&editor, rows = preset.rows](TObject*) {
                           FillTemplateRows(editor, rows);
                         });
  }
  editor.SetPopupMenu(&menu);
}

}  // namespace plevorin
