/*
 * Looks up the built-in template presets by name or by key, comparing case-insensitively.
 */
#include "wiki/templates/template_presets.h"

#include "lib/text/case.h"

namespace plevorin {

std::optional<TemplatePreset> FindTemplatePreset(std::string_view name) {
  for (const TemplatePreset& preset : kTemplatePresets) {
    if (EqualsIgnoringCase(preset.name, name)) return preset;
  }
  return std::nullopt;
}

bool IsPresetKey(std::string_view key) {
  for (const TemplatePreset& preset : kTemplatePresets) {
    for (const TemplateDefault& row : preset.rows) {
      // Any preset counts, so "cast list item" is accepted though only "cast bullets" holds it.
      if (EqualsIgnoringCase(row.key, key)) return true;
    }
  }
  return false;
}

}  // namespace plevorin
