#include "import/layouts/later_layouts.h"

#include <array>

#include "import/layouts/combined_page.h"
#include "import/layouts/full_credits_page.h"
#include "import/layouts/layout_reader.h"
#include "import/layouts/list_page.h"
#include "lib/text/needle.h"

namespace plevorin {
namespace {

struct LaterLayout {
  PageLayout layout;
  LayoutReader read;
  // Whether the reader reads table rows alone (RowScanner), so that a page without "</tr>"
  // gives it nobody.
  bool readsRowsOnly;
};

constexpr std::array<LaterLayout, 3> kLaterLayouts = {{
    {PageLayout::Combined, ReadCombinedPage, true},
    {PageLayout::FullCredits, ReadFullCreditsPage, true},
    {PageLayout::List, ReadListPage, false},
}};

}  // namespace

std::optional<PageLayout> ReadLaterLayouts(std::string_view page, ArrayOfFiles& table,
                                           const TemplateStore& templates,
                                           std::optional<PageLayout> only) {
  // Asked once for all readers of rows: a page of the list layout holds none, and each reader
  // would search the whole page to learn that.
  std::optional<bool> hasRows;
  for (const LaterLayout& later : kLaterLayouts) {
    if (only && *only != later.layout) continue;
    if (later.readsRowsOnly) {
      if (!hasRows) hasRows = Needle("</tr>", Case::Ignore).FindIn(page) != Needle::npos;
      if (!*hasRows) continue;
    }
    CastRecordWriter writer(table, templates);
    later.read(page, writer);
    if (writer.Count() > 0) return later.layout;
  }
  return std::nullopt;
}

}  // namespace plevorin
