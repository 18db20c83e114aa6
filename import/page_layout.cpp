/*
 * Maps each PageLayout to its name and caption by indexing kPageLayouts with the enum value, and
 * finds a layout by its name, ignoring case.
 */
#include "import/page_layout.h"

#include "lib/text/case.h"

namespace plevorin {
namespace {

// This compile-time check guarantees that Entry's direct indexing returns the entry of the layout
// asked for.
static_assert(
    [] {
      for (std::size_t i = 0; i < kPageLayouts.size(); ++i) {
        if (static_cast<std::size_t>(kPageLayouts[i].layout) != i) return false;
      }
      return true;
    }(),
    "kPageLayouts lists the layouts in the order of their values");

const PageLayoutName& Entry(PageLayout layout) {
  return kPageLayouts[static_cast<std::size_t>(layout)];
}

}  // namespace

std::string_view LayoutName(PageLayout layout) {
  return Entry(layout).name;
}

std::string_view LayoutCaption(PageLayout layout) {
  return Entry(layout).caption;
}

// A linear search; text that is no layout's name gives nullopt.
std::optional<PageLayout> FindLayout(std::string_view name) {
  for (const PageLayoutName& entry : kPageLayouts) {
    if (EqualsIgnoringCase(entry.name, name)) return entry.layout;
  }
  return std::nullopt;
}

}  // namespace plevorin
