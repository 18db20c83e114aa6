/*
 * Reads the entries of a classic cast page into cast records. CastParser owns a ParseRun that
 * holds the tag searches, prepared once, the section state carried from entry to entry, and a
 * Person and decode buffer reused for each entry. ParseEntry decodes quote entities when there are
 * any, then walks the entry's td cells: a cell with a person link gives the name and address, a
 * cell with the section-title class gives the section, and later cells give the role. An entry
 * with both a section and a name appends one record. Entries must be given in page order, because
 * the section and its number carry over.
 */
#include "import/cast_parser.h"

#include "cast/cast_fields.h"
#include "import/cast_role.h"
#include "import/person_address.h"
#include "lib/superar/table_core.h"
#include "lib/text/case.h"
#include "lib/text/find_between.h"
#include "lib/text/needle.h"
#include "lib/text/normalise.h"
#include "lib/text/tag_pair.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;
// Decoding quote entities neither makes nor breaks this text of letters alone.
constexpr std::string_view kSectionTitleClass = "blackcatheader";

// The position is 1-based, as FindBetween gives it: position 3 and length 2 on "abcdef" give "cd".
std::string_view Copy(std::string_view text, std::int32_t position, std::int32_t length) {
  return text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
}

// The searches the parser makes for every cell, prepared once per run. Each finds what PosCase
// or FindBetween finds (ignoring case), without preparing its tags anew on every call.
struct CellSearch {
  TagPair cell{"<td", "</td>", Case::Ignore};
  TagPair link{"<a", "</a>", Case::Ignore};
  TagPair linkText{">", "</a>", Case::Ignore};
  TagPair hrefValue{"href=\"", "\"", Case::Ignore};
  Needle personLink{"/name", Case::Ignore};
  Needle sectionTitle{kSectionTitleClass, Case::Ignore};
};

// `text` := the cell with every "<" ... ">" removed, each tag from a "<" to the first ">" after
// it.
void RemoveTags(std::string_view cell, std::string& text) {
  // Cleared first because the caller reuses the buffer.
  text.clear();
  std::size_t at = 0;
  while (true) {
    // A "<" with no ">" after it ends the stripping and is kept: "a<b>c<d" gives "ac<d".
    const std::size_t open = cell.find('<', at);
    const std::size_t close = open == npos ? open : cell.find('>', open + 1);
    if (close == npos) break;
    text.append(cell.substr(at, open - at));
    at = close + 1;
  }
  text.append(cell.substr(at));
}

struct Person {
  std::string name;
  std::string url;
  std::string role;
};

// The state carried from entry to entry.
struct SectionState {
  // Fields: the current section title, whether it is the cast section, the title of the last
  // section that produced a record, and that section's running number.
  std::string section;
  bool isCast = false;
  std::string previousSection;
  std::int32_t number = 0;
};

void ReadPersonCell(const CellSearch& search, std::string_view cell, Person& person) {
  // Only the innermost link is searched; with no href, the person is left as ParseEntry cleared
  // it.
  const std::optional<TagSpan> link = search.link.Innermost(cell);
  if (!link) return;
  cell = cell.substr(link->start, link->end - link->start);
  const std::optional<TagSpan> href = search.hrefValue.Simple(cell);
  if (!href) return;
  person.url = PersonPageAddress(search.hrefValue.Inner(cell, *href));
  if (const std::optional<TagSpan> name = search.linkText.Innermost(cell)) {
    person.name = search.linkText.Inner(cell, *name);
  }
}

void ReadSectionCell(std::string_view cell, SectionState& state) {
  std::int32_t position = 0;
  std::int32_t length = 0;
  // The class value may be followed by ">" directly or by a closing quote; if neither form
  // matches, the previous section stays.
  constexpr int kSimpleInner = between::kSimple | between::kInner;
  if (FindBetween("blackcatheader>", "<", cell, kSimpleInner, position, length) ||
      FindBetween("blackcatheader\">", "<", cell, kSimpleInner, position, length)) {
    state.section = Copy(cell, position, length);
    state.isCast = IsCastSection(state.section);
  }
}

void ReadRoleCell(std::string_view cell, Person& person) {
  RemoveTags(cell, person.role);
  // NbspTrim only differs from trimming blanks where there is an entity.
  std::string nbspTrimmed;
  // nbspTrimmed is declared outside the expression so that the view `shown` can point into it.
  const std::string_view shown = TrimBlanksAndNoBreakSpacesView(
      person.role.find('&') == npos ? TrimBlanksView(person.role)
                                    : std::string_view(nbspTrimmed = NbspTrim(person.role)));
  // Roles shorter than three characters, or starting with "...", once trimmed, are cleared: " ...
  // " and "Bo" both give no role.
  if (shown.starts_with("...") || shown.size() < 3) person.role.clear();
}

// The cells of one entry, in order.
void ReadCells(const CellSearch& search, std::string_view text, SectionState& state,
               Person& person) {
  std::size_t from = 0;
  while (const std::optional<TagSpan> span = search.cell.Simple(text, from)) {
    const std::string_view cell = text.substr(span->start, span->end - span->start);
    from = span->end;
    // Once a name and a role are both read, the remaining cells are passed over.
    if (!person.name.empty() && !person.role.empty()) continue;
    if (search.personLink.FindIn(cell) != npos) {
      ReadPersonCell(search, cell, person);
    } else if (search.sectionTitle.FindIn(cell) != npos) {
      ReadSectionCell(cell, state);
    } else if (!person.name.empty()) {
      ReadRoleCell(cell, person);
    }
  }
}

void AppendPerson(ArrayOfFiles& table, SectionState& state, Person& person) {
  // The number goes up on each change of section, not per distinct title: sections A, A, B, A give
  // 1, 1, 2, 3.
  if (state.section != state.previousSection) {
    ++state.number;
    state.previousSection = state.section;
  }
  AppendRecord(table);
  SetCell(table, 0, kCastSectionField, state.section);
  SetCell(table, 0, kCastSectionNumberField, std::to_string(state.number));
  SetCell(table, 0, kCastNameField, std::string(TrimBlanksView(person.name)));
  // PersonPageAddress has trimmed the address already.
  SetCell(table, 0, kCastUrlField, std::move(person.url));
  // The role is trimmed and its first letter made upper case.
  SetCell(table, 0, kCastRoleField,
          ChangeCase(TrimBlanksView(person.role), change_case::kUpperFirst));
}

}  // namespace

struct CastParser::ParseRun {
  ParseRun(ArrayOfFiles& records, const TemplateStore& templates)
      : table(records), castRole(templates, EmptyRolePart::Link) {}

  ArrayOfFiles& table;
  CastRoleRewriter castRole;
  const CellSearch search;
  SectionState state;
  Person person;
  // Holds the decoded entry, so that the view into it stays valid until the next ParseEntry.
  std::string decoded;
};

CastParser::CastParser(ArrayOfFiles& table, const TemplateStore& templates)
    : run_(std::make_unique<ParseRun>(table, templates)) {}

CastParser::~CastParser() = default;

void CastParser::ParseEntry(std::string_view entry) {
  ParseRun& run = *run_;
  if (HasQuoteEntity(entry)) entry = run.decoded = DecodeQuoteEntities(entry);
  Person& person = run.person;
  // Only the person is reset; the section state carries on.
  person.name.clear();
  person.url.clear();
  person.role.clear();
  ReadCells(run.search, entry, run.state, person);
  // Entries before the first section title, and entries without a name, give no record.
  if (run.state.section.empty() || person.name.empty()) return;
  // Roles are rewritten only inside the cast section.
  if (run.state.isCast) run.castRole.Rewrite(person.name, person.role);
  AppendPerson(run.table, run.state, person);
}

bool MayHoldSectionTitle(std::string_view text) {
  // Built once, on the first call, then shared by every later call.
  static const Needle kSectionTitle(kSectionTitleClass, Case::Ignore);
  return kSectionTitle.FindIn(text) != Needle::npos;
}

void ParseRows(const std::vector<std::string>& rows, ArrayOfFiles& table,
               const TemplateStore& templates) {
  // Each call uses a new parser, so section numbering starts afresh.
  CastParser parser(table, templates);
  for (const std::string& entry : rows) parser.ParseEntry(entry);
}

}  // namespace plevorin
