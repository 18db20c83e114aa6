// Named, complete template sets a person can start from: "classic" (the defaults), "wikitable"
// (sortable tables in the look of today's wikis) and "cast bullets" (the cast as a list).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "wiki/templates/template_store.h"

namespace plevorin {

// Besides the eighteen keys every set holds, a set may hold keys for the cast section alone:
// "Cast table start" and the other table, row and cell keys with "Cast " in front stand in for
// their plain key there, and "Cast list item" (with "Cast list item without role") makes the
// cast section a list (see RenderWiki).
inline constexpr std::array<TemplateDefault, 19> kWikitableTemplates = {{
    {"Table start", "\"{| class=\"wikitable sortable\"\"$! Name !! Role$|-$"},
    {"Row start", "\"|-\"$"},
    {"Cell actor start", "\"| \""},
    {"Cell actor end", "$"},
    {"Cell role start", "\"| \""},
    {"Cell role end", "$"},
    {"Cell quote start", "\"| \"\"\""},
    {"Cell quote end", "$"},
    {"Row end", "\"\""},
    {"Table end", "\"|}\"$$"},
    {"Header start", "\"== \""},
    {"Header end", "\" ==\"$"},
    {"Internal link start", "\"[[link\""},
    {"Internal link description", "\"|desc\""},
    {"Internal link end", "\"]]\""},
    {"External link start", "\"[link\""},
    {"External link description", "\" desc\""},
    {"External link end", "\"]\""},
    {"Cast table start", "\"{| class=\"wikitable sortable\"\"$! Name !! Role !! Quote$|-$"},
}};

inline constexpr std::array<TemplateDefault, 22> kCastBulletTemplates = {{
    {"Table start", "\"{| class=\"wikitable sortable\"\"$! Name !! Role$|-$"},
    {"Row start", "\"|-\"$"},
    {"Cell actor start", "\"| \""},
    {"Cell actor end", "$"},
    {"Cell role start", "\"| \""},
    {"Cell role end", "$"},
    {"Cell quote start", "\"| \"\"\""},
    {"Cell quote end", "$"},
    {"Row end", "\"\""},
    {"Table end", "\"|}\"$$"},
    {"Header start", "\"== \""},
    {"Header end", "\" ==\"$"},
    {"Internal link start", "\"[[link\""},
    {"Internal link description", "\"|desc\""},
    {"Internal link end", "\"]]\""},
    {"External link start", "\"[link\""},
    {"External link description", "\" desc\""},
    {"External link end", "\"]\""},
    {"Cast table start", "\"\""},
    {"Cast table end", "$"},
    {"Cast list item", "\"* [[name]] as role\"$"},
    {"Cast list item without role", "\"* [[name]]\"$"},
}};

struct TemplatePreset {
  std::string_view name;
  std::span<const TemplateDefault> rows;
};

// The presets in the order a menu offers them; "classic" first.
inline constexpr std::array<TemplatePreset, 3> kTemplatePresets = {{
    {"classic", kDefaultTemplates},
    {"wikitable", kWikitableTemplates},
    {"cast bullets", kCastBulletTemplates},
}};

// The preset a name names, ignoring case; nullopt for any other text.
[[nodiscard]] std::optional<TemplatePreset> FindTemplatePreset(std::string_view name);

// Whether some preset holds the key (as TemplateText matches keys), so a store may take it.
[[nodiscard]] bool IsPresetKey(std::string_view key);

}  // namespace plevorin
