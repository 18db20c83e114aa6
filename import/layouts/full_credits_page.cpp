/*
 * Reads the full-credits layout row by row. RowScanner hands over each table row together with the
 * text between it and the previous row. Headings scans that gap for section headings before Row
 * reads the row, so the nearest heading above a row sets its section. Row splits the row into "td"
 * cells and writes at most one record: a cast row when a character cell is present, otherwise a
 * crew row under the last heading.
 */
#include "import/layouts/full_credits_page.h"

#include <array>
#include <vector>

#include "import/layouts/page_markup.h"
#include "lib/text/case.h"
#include "lib/text/markup_tag.h"
#include "lib/text/needle.h"
#include "lib/text/normalise.h"
#include "lib/text/reader_text.h"

namespace plevorin {
namespace {

constexpr std::string_view kCastSection = "Cast";

// What the site added to the cast heading about the list's state.
constexpr std::array<std::string_view, 3> kHeadingNotes = {
    "(in credits order)", "verified as complete", "complete, awaiting verification"};

class FullCreditsReader {
 public:
  explicit FullCreditsReader(CastRecordWriter& out) : out_(out) {}

  // When one gap holds several matching headings, the last one wins. Headings without the class
  // leave section_ unchanged.
  void Headings(std::string_view gap) {
    for (std::optional<Element> heading = headings_.Next(gap); heading;
         heading = headings_.Next(gap, heading->end)) {
      if (HasClass(heading->tag, "dataHeaderWithBorder")) {
        section_ = FullCreditsSectionTitle(ReaderText(heading->inner));
      }
    }
  }

  void Row(std::string_view row) {
    cells_.clear();
    for (std::optional<Element> cell = cellSearch_.Next(row); cell;
         cell = cellSearch_.Next(row, cell->end)) {
      const std::string_view classes = AttributeValue(cell->tag, "class").value_or("");
      // A label cell makes the whole row yield nobody, even after earlier cells were collected.
      if (ListsClass(classes, "castlist_label")) return;
      cells_.push_back({*cell, CellKindOf(classes)});
    }
    // Only the first cell holding a person link is used. The return after Add keeps the rest of
    // the row from adding a second record.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      std::optional<PersonLink> person = FindPersonLink(cells_[i].element.inner);
      if (!person) continue;
      const Cell* character = CellOf(CellKind::Character);
      // section_ stays empty until the first matching heading has been seen.
      const std::string_view section = character ? kCastSection : std::string_view(section_);
      out_.Add(section, std::move(person->name), person->target,
               character ? CharacterText(character->element.inner) : CrewCredit(i));
      return;
    }
  }

 private:
  enum class CellKind { Other, Character, Credit };

  struct Cell {
    Element element;
    CellKind kind;
  };

  static CellKind CellKindOf(std::string_view classes) {
    if (ListsClass(classes, "character")) return CellKind::Character;
    if (ListsClass(classes, "credit")) return CellKind::Credit;
    return CellKind::Other;
  }

  const Cell* CellOf(CellKind kind) const {
    for (const Cell& cell : cells_) {
      if (cell.kind == kind) return &cell;
    }
    return nullptr;
  }

  // The character cell's text with a series' episode link moved behind it as a remark.
  std::string CharacterText(std::string_view cell) const {
    for (std::optional<Element> link = links_.Next(cell); link;
         link = links_.Next(cell, link->end)) {
      if (!HasClass(link->tag, "toggle-episodes")) continue;
      // Only the first episode link is used. For example, "Ann <a class=toggle-episodes>62
      // episodes, 2008-2013</a>" gives "Ann (62 episodes, 2008-2013)".
      std::string text = ReaderText(cell.substr(0, link->start));
      AppendReaderText(text, cell.substr(link->end));
      const std::string episodes = ReaderText(link->inner);
      if (!episodes.empty()) {
        if (!text.empty()) text += ' ';
        text += '(';
        text += episodes;
        text += ')';
      }
      return text;
    }
    return ReaderText(cell);
  }

  std::string CrewCredit(std::size_t personCell) const {
    // A credit cell anywhere in the row wins, even one that comes before the person cell.
    if (const Cell* credit = CellOf(CellKind::Credit)) return ReaderText(credit->element.inner);
    // For example, cells [person, " .... ", "director"] skip the dots and give "director".
    for (std::size_t k = personCell + 1; k < cells_.size(); ++k) {
      std::string credit = ReaderText(cells_[k].element.inner);
      if (!credit.empty() && !IsSeparatorText(credit)) return credit;
    }
    return {};
  }

  CastRecordWriter& out_;
  const ElementSearch headings_{"h4"};
  const ElementSearch cellSearch_{"td"};
  const ElementSearch links_{"a"};
  std::string section_;
  std::vector<Cell> cells_;
};

}  // namespace

std::string FullCreditsSectionTitle(std::string_view headingText) {
  std::string title(headingText);
  for (const std::string_view note : kHeadingNotes) {
    const Needle search(note, Case::Ignore);
    // Each match becomes a single space, and the search resumes where it stood. For example, "Cast
    // (in credits order)" becomes "Cast  ", which the trim below turns into "Cast".
    for (std::size_t at = search.FindIn(title); at != Needle::npos; at = search.FindIn(title, at)) {
      title.replace(at, note.size(), " ");
    }
  }
  title = TrimSpaces(title, trim::kLeft | trim::kRight | trim::kCollapse);
  // Any spelling such as "CAST" becomes "Cast", so it matches the section that character rows use.
  if (EqualsIgnoringCase(title, kCastSection)) return std::string(kCastSection);
  return title;
}

void ReadFullCreditsPage(std::string_view page, CastRecordWriter& out) {
  FullCreditsReader reader(out);
  RowScanner rows(page);
  std::string_view gap;
  while (const std::optional<std::string_view> row = rows.Next(gap)) {
    reader.Headings(gap);
    reader.Row(*row);
  }
}

}  // namespace plevorin
