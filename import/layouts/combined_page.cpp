#include "import/layouts/combined_page.h"

#include <vector>

#include "import/layouts/page_markup.h"
#include "lib/text/markup_tag.h"
#include "lib/text/needle.h"
#include "lib/text/reader_text.h"

namespace plevorin {
namespace {

constexpr std::string_view kCastSection = "Cast";

bool IsValueBound(char c) {
  return c == '"' || c == '\'' || c == '=' || c == '>' || static_cast<unsigned char>(c) <= 32;
}

// Whether the page may hold anything this reader reads: a title "h5" or a cell of class "nm".
// A page of another layout is passed over after two searches instead of row by row.
bool MayBeCombinedPage(std::string_view page) {
  if (Needle("<h5", Case::Ignore).FindIn(page) != Needle::npos) return true;
  // Every person link holds "nm" too, so the class is searched in blocks rather than from
  // each "n" of the page.
  const Needle castCellClass("nm", Case::Exact);
  for (std::size_t at = castCellClass.FindIn(page); at != Needle::npos;
       at = castCellClass.FindIn(page, at + 1)) {
    const std::size_t after = at + castCellClass.size();
    if (at > 0 && IsValueBound(page[at - 1]) && after < page.size() && IsValueBound(page[after])) {
      return true;
    }
  }
  return false;
}

struct CombinedSearch {
  ElementSearch cell{"td"};
  ElementSearch crewTitle{"h5"};
};

void ReadRow(const CombinedSearch& search, std::string_view row, std::string& crewSection,
             CastRecordWriter& out) {
  if (const std::optional<Element> title = search.crewTitle.Next(row)) {
    crewSection = ReaderText(title->inner);
    return;
  }
  std::vector<Element> cells;
  for (std::optional<Element> cell = search.cell.Next(row); cell;
       cell = search.cell.Next(row, cell->end)) {
    cells.push_back(*cell);
  }
  for (const Element& cell : cells) {
    if (!HasClass(cell.tag, "nm")) continue;
    std::optional<PersonLink> person = FindPersonLink(cell.inner);
    if (!person) return;
    std::string role;
    for (const Element& character : cells) {
      if (HasClass(character.tag, "char")) role = ReaderText(character.inner);
    }
    out.Add(kCastSection, std::move(person->name), person->target, std::move(role));
    return;
  }
  if (crewSection.empty()) return;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::optional<PersonLink> person = FindPersonLink(cells[i].inner);
    if (!person) continue;
    std::string credit;
    for (std::size_t k = i + 1; k < cells.size() && credit.empty(); ++k) {
      credit = ReaderText(cells[k].inner);
      if (IsSeparatorText(credit)) credit.clear();
    }
    out.Add(crewSection, std::move(person->name), person->target, std::move(credit));
    return;
  }
}

}  // namespace

void ReadCombinedPage(std::string_view page, CastRecordWriter& out) {
  if (!MayBeCombinedPage(page)) return;
  const CombinedSearch search;
  RowScanner rows(page);
  std::string crewSection;
  std::string_view gap;
  while (const std::optional<std::string_view> row = rows.Next(gap)) {
    ReadRow(search, *row, crewSection, out);
  }
}

}  // namespace plevorin
