// The page layouts of the cast-list site that the import reads, by the names a person gives
// them (the converter's --layout) and the captions a person is shown (the window's status bar,
// the converter's note).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace plevorin {

enum class PageLayout {
  Classic,      // section titles in "blackcatheader" cells, mid-2000s
  Combined,     // the combined title page, about 2008-2012
  FullCredits,  // the full-credits page, about 2013-2023
  List,         // the list page, 2024 on
};

struct PageLayoutName {
  PageLayout layout;
  std::string_view name;     // "classic", "combined", "full-credits", "list"
  std::string_view caption;  // "full-credits page, 2013-2023"
};

// Every layout, in the order the import tries them.
inline constexpr std::array<PageLayoutName, 4> kPageLayouts = {{
    {PageLayout::Classic, "classic", "classic layout, mid-2000s"},
    {PageLayout::Combined, "combined", "combined page, 2008-2012"},
    {PageLayout::FullCredits, "full-credits", "full-credits page, 2013-2023"},
    {PageLayout::List, "list", "list page, 2024 on"},
}};

[[nodiscard]] std::string_view LayoutName(PageLayout layout);
[[nodiscard]] std::string_view LayoutCaption(PageLayout layout);
// The layout a name names, ignoring case; nullopt for any other text.
[[nodiscard]] std::optional<PageLayout> FindLayout(std::string_view name);

}  // namespace plevorin
