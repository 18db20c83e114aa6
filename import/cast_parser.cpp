#include "import/cast_parser.h"

#include "import/person_address.h"
#include "lib/superar/table_core.h"
#include "lib/text/case.h"
#include "lib/text/find_between.h"
#include "lib/text/normalise.h"
#include "lib/text/search.h"
#include "lib/text/text_pieces.h"
#include "lib/text/tokens.h"
#include "wiki/link_builder.h"

namespace plevorin {
namespace {

constexpr int kSimple = between::kSimple;
constexpr int kSimpleInner = between::kSimple | between::kInner;

std::string_view Copy(std::string_view text, std::int32_t position, std::int32_t length) {
  return text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
}

// The text with every "<" ... ">" removed, each tag from a "<" to the first ">" after it.
std::string WithoutTags(std::string_view cell) {
  std::string text;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = cell.find('<', at);
    const std::size_t close = open == std::string_view::npos ? open : cell.find('>', open + 1);
    if (close == std::string_view::npos) break;
    text.append(cell.substr(at, open - at));
    at = close + 1;
  }
  text.append(cell.substr(at));
  return text;
}

struct PersonT {
  std::string name;
  std::string url;
  std::string role;
};

// The state carried from entry to entry.
struct SectionStateT {
  std::string section;
  bool isCast = false;
  std::string previousSection;
  std::int32_t number = 0;
};

void ReadPersonCell(std::string_view cell, PersonT& person) {
  std::int32_t position = 0;
  std::int32_t length = 0;
  if (!FindBetween("<a", "</a>", cell, between::kInnermost, position, length)) return;
  cell = Copy(cell, position, length);
  if (!FindBetween("href=\"", "\"", cell, kSimpleInner, position, length)) return;
  person.url = PersonPageAddress(Copy(cell, position, length));
  if (FindBetween(">", "</a>", cell, between::kInner | between::kInnermost, position, length)) {
    person.name = Copy(cell, position, length);
  }
}

void ReadSectionCell(std::string_view cell, SectionStateT& state) {
  std::int32_t position = 0;
  std::int32_t length = 0;
  if (FindBetween("blackcatheader>", "<", cell, kSimpleInner, position, length) ||
      FindBetween("blackcatheader\">", "<", cell, kSimpleInner, position, length)) {
    state.section = Copy(cell, position, length);
    state.isCast = LowerCaseText(state.section) == "cast";
  }
}

void ReadRoleCell(std::string_view cell, PersonT& person) {
  person.role = WithoutTags(cell);
  const std::string shown = NbspTrim(person.role);
  if (StartsWith("...", shown) || shown.size() < 3) person.role.clear();
}

// The cells of one entry, in order.
void ReadCells(std::string_view text, SectionStateT& state, PersonT& person) {
  std::int32_t position = 0;
  std::int32_t length = 0;
  while (FindBetween("<td", "</td>", text, kSimple, position, length)) {
    const std::string_view cell = Copy(text, position, length);
    text.remove_prefix(static_cast<std::size_t>(position + length - 1));
    if (!person.name.empty() && !person.role.empty()) continue;
    if (PosCase("/name", cell) > 0) {
      ReadPersonCell(cell, person);
    } else if (PosCase("blackcatheader", cell) > 0) {
      ReadSectionCell(cell, state);
    } else if (!person.name.empty()) {
      ReadRoleCell(cell, person);
    }
  }
}

// The alias becomes the name, and every "/"-separated part of the role an internal link
// followed by its remark in parentheses.
void RewriteCastRole(PersonT& person, const LinkTemplatesT& internalLink) {
  std::int32_t position = 0;
  std::int32_t length = 0;
  if (PosCase("(as the", person.role) == 0 &&
      FindBetween("(as ", ")", person.role, 0, position, length)) {
    person.name = DropLast(DropFirst(Copy(person.role, position, length), 4), 1);
    person.role.erase(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
  }
  std::string rest = std::move(person.role);
  person.role.clear();
  while (!rest.empty()) {
    std::string part = CutFirst(rest, "/");
    std::string comment;
    if (FindBetween("(", ")", part, between::kWidest, position, length)) {
      comment = Copy(part, position, length);
      part.erase(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
    }
    person.role = Join(person.role, "<br />", BuildLink(internalLink, TrimBlanks(part), {}));
    if (!comment.empty()) person.role = Join(person.role, " ", comment);
  }
}

void AppendPerson(ArrayOfFiles& table, SectionStateT& state, const PersonT& person) {
  if (state.section != state.previousSection) ++state.number;
  state.previousSection = state.section;
  AppendRecord(table);
  SetCell(table, 0, kCastSectionField, state.section);
  SetCell(table, 0, kCastSectionNumberField, std::to_string(state.number));
  SetCell(table, 0, kCastNameField, TrimBlanks(person.name));
  SetCell(table, 0, kCastUrlField, TrimBlanks(person.url));
  SetCell(table, 0, kCastRoleField, ChangeCase(TrimBlanks(person.role), 20));
}

}  // namespace

void ParseRows(const std::vector<std::string>& rows, ArrayOfFiles& table,
               const TemplateStoreT& templates) {
  const LinkTemplatesT internalLink = ReadLinkTemplates(templates, kInternalLinkKind);
  SectionStateT state;
  for (const std::string& entry : rows) {
    const std::string text = DecodeQuoteEntities(entry);
    PersonT person;
    ReadCells(text, state, person);
    if (state.section.empty() || person.name.empty()) continue;
    if (state.isCast) RewriteCastRole(person, internalLink);
    AppendPerson(table, state, person);
  }
}

}  // namespace plevorin
