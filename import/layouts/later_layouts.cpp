#include "import/layouts/later_layouts.h"

#include <array>

#include "import/layouts/combined_page.h"
#include "import/layouts/full_credits_page.h"
#include "import/layouts/layout_reader.h"
#include "import/layouts/list_page.h"

namespace plevorin {
namespace {

struct LaterLayout {
  PageLayout layout;
  LayoutReader read;
};

constexpr std::array<LaterLayout, 3> kLaterLayouts = {{
    {PageLayout::Combined, ReadCombinedPage},
    {PageLayout::FullCredits, ReadFullCreditsPage},
    {PageLayout::List, ReadListPage},
}};

}  // namespace

std::optional<PageLayout> ReadLaterLayouts(std::string_view page, ArrayOfFiles& table,
                                           const TemplateStore& templates,
                                           std::optional<PageLayout> only) {
  for (const LaterLayout& later : kLaterLayouts) {
    if (only && *only != later.layout) continue;
    CastRecordWriter writer(table, templates);
    later.read(page, writer);
    if (writer.Count() > 0) return later.layout;
  }
  return std::nullopt;
}

}  // namespace plevorin
