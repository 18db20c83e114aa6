#include "import/cast_parser.h"

#include "cast/cast_fields.h"
#include "import/person_address.h"
#include "lib/superar/table_core.h"
#include "lib/text/case.h"
#include "lib/text/find_between.h"
#include "lib/text/needle.h"
#include "lib/text/normalise.h"
#include "lib/text/text_pieces.h"
#include "wiki/templates/link_builder.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string_view Copy(std::string_view text, std::int32_t position, std::int32_t length) {
  return text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
}

// The searches the parser makes for every cell, prepared once per run. Each finds what PosCase
// or FindBetween finds (ignoring case), without preparing its tags anew on every call.
struct CellSearch {
  Needle cellStart{"<td", false};
  Needle cellEnd{"</td>", false};
  Needle personLink{"/name", false};
  Needle sectionTitle{"blackcatheader", false};
  Needle linkStart{"<a", false};
  Needle linkEnd{"</a>", false};
  Needle tagEnd{">", false};
  Needle hrefStart{"href=\"", false};
  Needle quote{"\"", false};
  Needle aliasOfThe{"(as the", false};

  // FindBetween(start, end, text, 8) from offset `from`: offsets of the span's first byte and
  // of the byte after it.
  static bool Span(const Needle& start, const Needle& end, std::string_view text,
                   std::size_t from, std::size_t& first, std::size_t& last) {
    first = start.FindIn(text, from);
    if (first == npos) return false;
    const std::size_t endTag = end.FindIn(text, first + start.size());
    if (endTag == npos) return false;
    last = endTag + end.size();
    return true;
  }

  // FindBetween(start, end, text, 2) for tags without spaces that cannot overlap themselves:
  // the first end tag that has a start tag before it, paired with the last such start tag.
  static bool InnermostSpan(const Needle& start, const Needle& end, std::string_view text,
                            std::size_t& first, std::size_t& last) {
    for (std::size_t from = 0;;) {
      const std::size_t endTag = end.FindIn(text, from);
      if (endTag == npos) return false;
      const std::string_view before = text.substr(0, endTag);
      std::size_t found = npos;
      for (std::size_t at = start.FindIn(before, from); at != npos;
           at = start.FindIn(before, at + start.size())) {
        found = at;
      }
      if (found != npos) {
        first = found;
        last = endTag + end.size();
        return true;
      }
      from = endTag + end.size();
    }
  }
};

// Whether DecodeQuoteEntities would change the text.
bool HasQuoteEntity(std::string_view text) {
  constexpr std::string_view kEntities[] = {"&#034;", "&#34;", "&quot;",
                                            "&#039;", "&#39;", "&apos;"};
  for (std::size_t at = text.find('&'); at != npos; at = text.find('&', at + 1)) {
    for (const std::string_view entity : kEntities) {
      if (text.substr(at).starts_with(entity)) return true;
    }
  }
  return false;
}

// `text` := the cell with every "<" ... ">" removed, each tag from a "<" to the first ">" after
// it.
void RemoveTags(std::string_view cell, std::string& text) {
  text.clear();
  std::size_t at = 0;
  while (true) {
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
  std::string rest;  // the role while it is being rewritten
};

// The state carried from entry to entry.
struct SectionState {
  std::string section;
  bool isCast = false;
  std::string previousSection;
  std::int32_t number = 0;
};

void ReadPersonCell(const CellSearch& search, std::string_view cell, Person& person) {
  std::size_t first = 0;
  std::size_t last = 0;
  if (!CellSearch::InnermostSpan(search.linkStart, search.linkEnd, cell, first, last)) return;
  cell = cell.substr(first, last - first);
  if (!CellSearch::Span(search.hrefStart, search.quote, cell, 0, first, last)) return;
  const std::size_t target = first + search.hrefStart.size();
  person.url = PersonPageAddress(cell.substr(target, last - 1 - target));
  if (CellSearch::InnermostSpan(search.tagEnd, search.linkEnd, cell, first, last)) {
    const std::size_t text = first + search.tagEnd.size();
    person.name = cell.substr(text, last - search.linkEnd.size() - text);
  }
}

void ReadSectionCell(std::string_view cell, SectionState& state) {
  std::int32_t position = 0;
  std::int32_t length = 0;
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
  const std::string_view shown = person.role.find('&') == npos
                                     ? TrimBlanksView(person.role)
                                     : std::string_view(nbspTrimmed = NbspTrim(person.role));
  if (shown.starts_with("...") || shown.size() < 3) person.role.clear();
}

// The cells of one entry, in order.
void ReadCells(const CellSearch& search, std::string_view text, SectionState& state,
               Person& person) {
  std::size_t from = 0;
  std::size_t first = 0;
  std::size_t last = 0;
  while (CellSearch::Span(search.cellStart, search.cellEnd, text, from, first, last)) {
    const std::string_view cell = text.substr(first, last - first);
    from = last;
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

// Join(text, separator, piece) in place.
void JoinTo(std::string& text, std::string_view separator, std::string_view piece) {
  if (piece.empty()) return;
  if (!text.empty()) text += separator;
  text += piece;
}

// The alias becomes the name, and every "/"-separated part of the role an internal link
// followed by its remark in parentheses.
void RewriteCastRole(const CellSearch& search, Person& person,
                     const LinkTemplates& internalLink) {
  std::int32_t position = 0;
  std::int32_t length = 0;
  if (person.role.find('(') != npos && search.aliasOfThe.FindIn(person.role) == npos &&
      FindBetween("(as ", ")", person.role, 0, position, length)) {
    person.name = DropLast(DropFirst(Copy(person.role, position, length), 4), 1);
    person.role.erase(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
  }
  person.rest.swap(person.role);
  person.role.clear();
  const std::string_view rest = person.rest;
  std::string withoutComment;
  for (std::size_t at = 0; at < rest.size();) {
    std::size_t slash = rest.find('/', at);
    if (slash == npos) slash = rest.size();
    std::string_view part = rest.substr(at, slash - at);
    at = slash + 1;
    std::string_view comment;
    if (part.find('(') != npos && FindBetween("(", ")", part, between::kWidest, position, length)) {
      comment = Copy(part, position, length);
      withoutComment = part.substr(0, static_cast<std::size_t>(position - 1));
      withoutComment += part.substr(static_cast<std::size_t>(position - 1 + length));
      part = withoutComment;
    }
    const std::size_t joined = person.role.size();
    if (joined > 0) person.role += "<br />";
    const std::size_t linkAt = person.role.size();
    AppendLink(person.role, internalLink, TrimBlanksView(part), {});
    // Join leaves out the separator of an empty link.
    if (person.role.size() == linkAt) person.role.resize(joined);
    JoinTo(person.role, " ", comment);
  }
}

void AppendPerson(ArrayOfFiles& table, SectionState& state, Person& person) {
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
  SetCell(table, 0, kCastRoleField, ChangeCase(TrimBlanksView(person.role), 20));
}

}  // namespace

struct CastParser::ParseRun {
  ParseRun(ArrayOfFiles& records, const TemplateStore& templates)
      : table(records), internalLink(ReadLinkTemplates(templates, kInternalLinkKind)) {}

  ArrayOfFiles& table;
  const LinkTemplates internalLink;
  const CellSearch search;
  SectionState state;
  Person person;
  std::string decoded;
};

CastParser::CastParser(ArrayOfFiles& table, const TemplateStore& templates)
    : run_(std::make_unique<ParseRun>(table, templates)) {}

CastParser::~CastParser() = default;

void CastParser::ParseEntry(std::string_view entry) {
  ParseRun& run = *run_;
  if (HasQuoteEntity(entry)) entry = run.decoded = DecodeQuoteEntities(entry);
  Person& person = run.person;
  person.name.clear();
  person.url.clear();
  person.role.clear();
  ReadCells(run.search, entry, run.state, person);
  if (run.state.section.empty() || person.name.empty()) return;
  if (run.state.isCast) RewriteCastRole(run.search, person, run.internalLink);
  AppendPerson(run.table, run.state, person);
}

void ParseRows(const std::vector<std::string>& rows, ArrayOfFiles& table,
               const TemplateStore& templates) {
  CastParser parser(table, templates);
  for (const std::string& entry : rows) parser.ParseEntry(entry);
}

}  // namespace plevorin
