/*
 * Reads one key from an INI-shaped desktop-entry file, and splits list and Exec values into items.
 * ReadDesktopEntryKey scans the lines in order and tracks whether the latest [group] header
 * matches. It returns the first matching key's value after Trim and UnescapeValue. UnescapeValue
 * keeps unknown escapes with their backslash, so SplitExecLine can later apply its own quoting
 * rules to them. The two split functions are separate text passes with no shared state.
 */
#include "lib/support/desktop_entry.h"

#include <fstream>

namespace plevorin {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Only spaces and tabs leave the front, but a trailing carriage return leaves the back too, so
  // lines of files with CRLF endings read the same as LF lines.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

std::string UnescapeValue(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that is the last byte has nothing to escape and is copied as it stands: "a\"
    // stays "a\".
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    // "x\sy" becomes "x y", while "\$" keeps both of its bytes.
    switch (next) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        // Not a string escape: the backslash stays for the Exec quoting rules.
        out += '\\';
        out += next;
        break;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> ReadDesktopEntryKey(const std::filesystem::path& file,
                                               std::string_view group, std::string_view key) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::string line;
  bool inGroup = false;
  while (std::getline(in, line)) {
    const std::string_view l = Trim(line);
    // A '#' marks a comment only as the first byte after the leading blanks are trimmed.
    if (l.empty() || l.front() == '#') continue;
    if (l.front() == '[') {
      // Each header switches the group on or off, and the name match is exact and case-sensitive.
      // A header without a closing ']' such as "[abc" switches it off. A group that appears twice
      // is searched in both sections.
      inGroup = l.size() >= 2 && l.back() == ']' && l.substr(1, l.size() - 2) == group;
      continue;
    }
    if (!inGroup) continue;
    const std::size_t eq = l.find('=');
    // The key is trimmed before comparing, so "Exec = x" matches "Exec". The first match wins and
    // later duplicates are never read.
    if (eq == std::string_view::npos || Trim(l.substr(0, eq)) != key) continue;
    return UnescapeValue(Trim(l.substr(eq + 1)));
  }
  return std::nullopt;
}

std::vector<std::string> SplitDesktopList(std::string_view value) {
  std::vector<std::string> items;
  std::size_t start = 0;
  // The "<=" lets the item after the last ';' be read. For "a;b": end 1 gives "a", then start 2
  // and end 3 give "b", then start 4 ends the loop. An empty value yields one empty item, which is
  // dropped.
  while (start <= value.size()) {
    const std::size_t end = std::min(value.find(';', start), value.size());
    const std::string_view item = Trim(value.substr(start, end - start));
    if (!item.empty()) items.emplace_back(item);
    start = end + 1;
  }
  return items;
}

std::vector<std::string> SplitExecLine(std::string_view exec) {
  std::vector<std::string> args;
  std::string current;
  bool inArgument = false;
  bool quoted = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    // Inside quotes, a backslash escapes only those four bytes; any other backslash stays. The
    // closing quote ends quoting but not the argument, so a"b c"d gives the single argument "ab
    // cd".
    if (quoted) {
      if (c == '\\' && i + 1 < exec.size() &&
          (exec[i + 1] == '"' || exec[i + 1] == '`' || exec[i + 1] == '$' ||
           exec[i + 1] == '\\')) {
        current += exec[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        current += c;
      }
      continue;
    }
    if (c == ' ' || c == '\t') {
      if (inArgument) args.push_back(std::move(current));
      current.clear();
      inArgument = false;
      continue;
    }
    inArgument = true;
    // An opening quote also marks an argument as begun, so "" on its own gives one empty argument.
    if (c == '"') {
      quoted = true;
    } else {
      current += c;
    }
  }
  // An unterminated quote still yields the text up to the end as the last argument.
  if (inArgument) args.push_back(std::move(current));
  return args;
}

}  // namespace plevorin
