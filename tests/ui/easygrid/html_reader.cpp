/*
 * Parses the grid export's HTML in one pass and fills an HtmlDocumentT. After the doctype it
 * gathers the text between tags, decodes it at each tag and adds it to the cell or title then
 * open. A stack of open element names makes every closing tag match the innermost open element and
 * puts each tr inside thead or tbody and each th or td inside a tr. The first violation ends the
 * parse with wellFormed false and an error giving its byte offset.
 */
#include "tests/ui/easygrid/html_reader.h"

#include <algorithm>
#include <map>

namespace plevorin {
namespace {

// Decodes only the five references in the table; any other, or an '&' with no later ';', sets ok
// false and returns what was decoded so far. Example: "a &amp; b" gives "a & b", while "&nbsp;"
// fails.
std::string Decode(std::string_view text, bool& ok) {
  static const std::map<std::string_view, char> kReferences = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"#39", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    const auto found = end == std::string_view::npos
                           ? kReferences.end()
                           : kReferences.find(text.substr(i + 1, end - i - 1));
    if (found == kReferences.end()) {
      ok = false;
      return out;
    }
    out += found->second;
    i = end;
  }
  return out;
}

// Looks for the name preceded by a space and followed by ="; gives an empty string when it is
// absent. For tag tr style="x" and name style the result is x.
std::string Attribute(std::string_view tag, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t start = at + key.size();
  return std::string(tag.substr(start, tag.find('"', start) - start));
}

}  // namespace

HtmlDocumentT ReadHtml(std::string_view html) {
  HtmlDocumentT doc;
  std::vector<std::string> open;
  std::string text;
  const auto fail = [&doc](std::size_t at, const std::string& why) {
    doc.error = why + " at byte " + std::to_string(at);
    return doc;
  };
  std::size_t i = 0;
  // rfind at position 0 is a prefix test.
  if (html.rfind("<!DOCTYPE html>", 0) != 0) return fail(0, "no doctype");
  // Parsing starts just after the doctype's '>'.
  i = html.find('>') + 1;
  while (i < html.size()) {
    if (html[i] != '<') {
      text += html[i++];
      continue;
    }
    const std::size_t end = html.find('>', i);
    if (end == std::string_view::npos) return fail(i, "unclosed tag");
    const std::string_view tag = html.substr(i + 1, end - i - 1);
    bool ok = true;
    // Text is decoded and flushed at every tag, so it belongs to the element open before this tag;
    // text outside cells and the title is checked and then dropped.
    const std::string decoded = Decode(text, ok);
    if (!ok) return fail(i, "unknown character reference");
    text.clear();
    if (!open.empty() && (open.back() == "th" || open.back() == "td")) {
      doc.rows.back().cells.back() += decoded;
    } else if (!open.empty() && open.back() == "title") {
      doc.title += decoded;
    }
    if (tag.starts_with('/')) {
      if (open.empty() || open.back() != tag.substr(1)) {
        return fail(i, "</" + std::string(tag.substr(1)) + "> closes " +
                           (open.empty() ? "nothing" : "<" + open.back() + ">"));
      }
      open.pop_back();
    } else {
      const bool selfClosed = tag.ends_with('/');
      const std::string name(tag.substr(0, tag.find_first_of(" /")));
      // meta and col must end in "/>", and no other element may.
      if ((name == "meta" || name == "col") != selfClosed) return fail(i, "<" + name + "> closing");
      // An odd number of quotes means some attribute value is not closed by a quote.
      if (std::count(tag.begin(), tag.end(), '"') % 2 != 0) return fail(i, "unquoted attribute");
      if (name == "tr") {
        if (open.empty() || (open.back() != "thead" && open.back() != "tbody")) {
          return fail(i, "row outside a table section");
        }
        doc.rows.push_back({false, {}, Attribute(tag, "style")});
      }
      if (name == "th" || name == "td") {
        if (open.empty() || open.back() != "tr") return fail(i, "cell outside a row");
        // Set by each cell, so a row mixing th and td reports the kind of its last cell.
        doc.rows.back().header = name == "th";
        doc.rows.back().cells.emplace_back();
      }
      // A self-closed element is not pushed, as nothing will close it.
      if (!selfClosed) open.push_back(name);
    }
    i = end + 1;
  }
  // Any element still open at the end fails the document, naming the innermost one.
  if (!open.empty()) return fail(html.size(), "<" + open.back() + "> never closed");
  doc.wellFormed = true;
  return doc;
}

}  // namespace plevorin
