#include "import/cast_import.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "import/cast_parser.h"
#include "import/layouts/later_layouts.h"
#include "import/row_cutter.h"

namespace plevorin {
namespace {

// ParseRows over the entries; true when it wrote a record. With RowList::Release the entries are
// kept only until the first record: from then on the later layouts are not tried, so each entry
// goes once it is parsed, and a classic page is never held twice.
bool ParseClassicRows(std::vector<std::string>& rows, ArrayOfFiles& table,
                      const TemplateStore& templates, RowList rowList) {
  // A page of a later layout is not parsed entry by entry to learn that it names no section.
  if (std::none_of(rows.begin(), rows.end(),
                   [](const std::string& entry) { return MayHoldSectionTitle(entry); })) {
    return false;
  }
  CastParser parser(table, templates);
  const std::int32_t before = table.count;
  std::size_t released = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    parser.ParseEntry(rows[i]);
    if (rowList == RowList::Release && table.count > before) {
      // The records take the place the entries held.
      for (; released <= i; ++released) std::string().swap(rows[released]);
    }
  }
  return table.count > before;
}

// The entries glued together: the captured text without its line breaks. With RowList::Release
// each entry goes as soon as it is copied (a single entry, such as a page without rows, is taken
// over whole), so the page is held about once.
std::string GlueRows(std::vector<std::string>& rows, RowList rowList) {
  if (rowList == RowList::Release && rows.size() == 1) return std::move(rows.front());
  std::size_t size = 0;
  for (const std::string& entry : rows) size += entry.size();
  std::string page;
  page.reserve(size);
  for (std::string& entry : rows) {
    page += entry;
    if (rowList == RowList::Release) std::string().swap(entry);
  }
  return page;
}

CastImport ParseCutRows(std::vector<std::string> rows, ArrayOfFiles& table,
                        const TemplateStore& templates, RowList rowList,
                        std::optional<PageLayout> only) {
  CastImport result;
  if (!only || *only == PageLayout::Classic) {
    if (ParseClassicRows(rows, table, templates, rowList)) result.layout = PageLayout::Classic;
  }
  if (!result.layout && only != PageLayout::Classic) {
    result.layout = ReadLaterLayouts(GlueRows(rows, rowList), table, templates, only);
  }
  if (rowList == RowList::Keep) result.rows = std::move(rows);
  return result;
}

// Drops every line feed and carriage return in place, moving the text between two breaks as one
// block: moving a large page byte by byte costs several times as much.
void DropLineBreaks(std::string& text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const auto next = [end](const char* from, char c) {
    const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return hit == nullptr ? end : static_cast<const char*>(hit);
  };
  // The next of each kind is kept, so a text without one kind is searched for it once.
  const char* lineFeed = next(begin, '\n');
  const char* carriageReturn = next(begin, '\r');
  const char* lineBreak = std::min(lineFeed, carriageReturn);
  char* out = text.data() + (lineBreak - begin);
  while (lineBreak != end) {
    const char* const from = lineBreak + 1;
    if (lineBreak == lineFeed) lineFeed = next(from, '\n');
    if (lineBreak == carriageReturn) carriageReturn = next(from, '\r');
    lineBreak = std::min(lineFeed, carriageReturn);
    const auto size = static_cast<std::size_t>(lineBreak - from);
    std::memmove(out, from, size);
    out += size;
  }
  text.resize(static_cast<std::size_t>(out - begin));
}

}  // namespace

CastImport ImportCastList(const std::vector<std::string>& lines, ArrayOfFiles& table,
                          const TemplateStore& templates, RowList rowList,
                          std::optional<PageLayout> only) {
  return ParseCutRows(CutRows(lines), table, templates, rowList, only);
}

CastImport ImportCastList(std::string text, ArrayOfFiles& table, const TemplateStore& templates,
                          RowList rowList, std::optional<PageLayout> only) {
  // The row cutter glues the lines together and gives the same rows however the text is split,
  // so the line breaks are dropped in place and the rows cut from the one line that is left: a
  // text of many short lines needs no string per line. No text gives no line and so no rows.
  std::vector<std::string> rows;
  if (!text.empty()) {
    DropLineBreaks(text);
    // A page that gives the classic reading no record is read whole by the later layouts: its
    // rows would only be cut to be glued together again.
    if (rowList == RowList::Release && !MayHoldSectionTitle(text)) {
      CastImport result;
      if (only != PageLayout::Classic) {
        result.layout = ReadLaterLayouts(text, table, templates, only);
      }
      return result;
    }
    std::vector<std::string> line;  // not {std::move(text)}: a list's elements are copied
    line.push_back(std::move(text));
    rows = CutRows(std::move(line));
    std::vector<std::string>().swap(line);  // the text goes as soon as the rows are cut
  }
  return ParseCutRows(std::move(rows), table, templates, rowList, only);
}

}  // namespace plevorin
