// plevorin_fuzz_seeds DIR: writes the seed corpus of every fuzz target into DIR/<target>/: the
// bundled example page, generated pages in every line-end form, and small valid inputs of the
// other targets' input layouts (fuzz/*_fuzz.cpp say how each takes its input apart).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "bench/import/cast_page.h"
#include "wiki/templates/template_store.h"

namespace {

namespace fs = std::filesystem;

// Every occurrence of `from` is replaced, and the next search starts after the inserted text, so a
// replacement that holds `from` is not matched again: Replaced("a\nb\n", "\n", "\r\n") gives
// "a\r\nb\r\n", and after each "\r\n" is inserted the search resumes two bytes on, past its "\n".
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Each seed goes into folder/target as seed-0, seed-1 and so on, written in binary mode so that
// bytes such as "\r" and "\0" reach the file as they are.
void Write(const fs::path& folder, const std::string& target,
           const std::vector<std::string>& seeds) {
  fs::create_directories(folder / target);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream(folder / target / ("seed-" + std::to_string(i)), std::ios::binary) << seeds[i];
  }
}

// The whole file is read byte for byte, with no line-end translation.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A byte-order mark FF FE, then each byte followed by a zero byte: "ab" gives FF FE 61 00 62 00.
// This only gives valid UTF-16 for ASCII input, where one byte is one code unit.
std::string Utf16Le(std::string_view ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// Each part is followed by the separator, the last one included: {"a", "b"} with '\n' gives
// "a\nb\n".
std::string Joined(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (const std::string& part : parts) out += part + separator;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace plevorin;
  // With no directory, or more than one argument, nothing is written and the exit code is 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: plevorin_fuzz_seeds DIR\n");
    return 2;
  }
  const fs::path folder = argv[1];
  // PLEVORIN_SOURCE_DIR comes from the build, so the example page is read from the source tree and
  // not from the working directory.
  const std::string example = Read(fs::path(PLEVORIN_SOURCE_DIR) / "examples" / "cast-list.html");
  const std::string small = MakeCastPage(3);
  const std::string page = MakeCastPage(12);

  // The same small page with "\n" line ends, with "\r" line ends, with "\r\n" line ends and with
  // no line ends, then with a UTF-8 byte-order mark, as UTF-16, and with its charset changed and
  // two bytes above 0x7F appended; the last seed is a hand-made row whose role text holds entities
  // and parentheses.
  Write(folder, "import_render",
        {example, small, page, Replaced(small, "\n", "\r"), Replaced(small, "\n", "\r\n"),
         Replaced(small, "\n", ""), "\xEF\xBB\xBF" + small, Utf16Le(small),
         Replaced(small, "charset=utf-8", "charset=windows-1252") + "\xE9\x93",
         "<tr><td class=\"blackcatheader\">Cast</td></tr><tr><td><a href=\"/name/nm1/\">Ann</a>"
         "</td><td> ... </td><td>Bo (as Cy) / &#34;Di&#34; (voice) &quot;Ed&quot;)</td></tr>"});

  // The default template values in the order of kDefaultTemplates, since the templates target
  // assigns its input lines to the rows by position.
  std::vector<std::string> defaults;
  for (const TemplateDefault& row : kDefaultTemplates) defaults.emplace_back(row.value);
  // The indexes below need kDefaultTemplates to have at least 16 rows.
  std::vector<std::string> hostile = defaults;
  hostile[12] = "\"[[" + std::string(20, 'l') + "link\"";  // Internal link start
  hostile[13] = "\"|descdesc\"";
  hostile[15] = "\"[linklink\"";
  // The first byte selects QuotedComments (bit 0 set: Linked), then there is one line per template
  // row; a zero byte in place of \x01 tries the Unchanged form.
  Write(folder, "templates",
        {"\x01" + Joined(defaults, '\n'), std::string(1, '\0') + Joined(hostile, '\n'),
         "\x01\"{|\"$\n\"|-\"$\n\"| \"\n$\"link\"\n\"| \"\ndesc$\n\"\"\"\n"});

  // The settings target reads the whole input as text, so these seeds have no header bytes.
  Write(folder, "settings_text",
        {"[Main]\r\nkey=value\r\nother=1 // note\r\n// comment\r\n[Second]\r\nlong=\"\r\nline one\r\n"
         "line two\r\n\"\r\nkey=again",
         "a=b", "[x]", "k=\"\r\n\"\r\n", "//\r\n =\r\n[]\r\n"});

  // The zero byte separates texts, because FuzzInput::Text stops at '\0' by default.
  const std::string nul(1, '\0');
  // Each seed is a mode byte (masked with 31), a start tag, an end tag, then the text; the end tag
  // "=" stands for kSameAsStart.
  Write(folder, "tag_search",
        {std::string(1, '\0') + "<td" + nul + "</td>" + nul + "<tr><td>a</td><TD>b</td></tr>",
         std::string(1, '\x01') + "<a" + nul + "</a>" + nul + "x<a href=\"/name\">y</a><a>z</A>",
         std::string(1, '\x02') + "(" + nul + ")" + nul + "a (b (c) d) e)",
         std::string(1, '\x04') + "\"" + nul + "=" + nul + "say \"a\" and \"b\"",
         std::string(1, '\x08') + "blackcatheader>" + nul + "<" + nul + example.substr(0, 600)});

  // Two header bytes are the options and the counts. For "\x01\x81", options bit 0 makes the
  // search ignore case; counts has bit 7 set, so maxCount is 0x81 & 7 = 1, and occurrence is
  // int8(0x81) % 5 = -127 % 5 = -2. For "\x40", anchor is (0x40 >> 6) % 3 = 1.
  Write(folder, "replace",
        {std::string("\0\0", 2) + "ab" + nul + "bbaa" + nul + "aab",
         std::string("\0\0", 2) + "  " + nul + " " + nul + "a     b",
         std::string("\x08\0", 2) + "$" + nul + "\r\n" + nul + "\"a$\"b$",
         std::string("\x01\x81", 2) + "LINK" + nul + "[[link]]" + nul + "a link, a Link",
         std::string("\x40\0", 2) + "&nbsp;" + nul + " " + nul + "&nbsp;Bob&nbsp;",
         std::string("\0\0", 2) + "&#034;" + nul + "\"" + nul + "&#0&#034;34;"});

  // The first four bytes are copied into the int32 total in the machine's byte order: on a
  // little-endian machine "\x20\x03\0\0" is 800 (and 800 % 512 = 288 equal items), "\x00\x01\0\0"
  // is 256, and four 0xFF bytes are -1.
  Write(folder, "distribute_sizes",
        {std::string("\x20\x03\0\0", 4) + "1|10|200,2,3|0|50", std::string("\x00\x01\0\0", 4) +
         "100,100,100", std::string("\xFF\xFF\xFF\xFF", 4) + "-1|x|,0.5|3|2,,|7", "\x05\x00"});

  // Each seed is a flags byte, a maxLen byte read as signed (0x10 is 16, 0xF0 is -16), then the
  // path, the base and the other text separated by zero bytes, and a separator taken from the
  // rest.
  Write(folder, "paths",
        {std::string("\x00\x10", 2) + "c:\\dir\\sub\\file.txt" + nul + "c:\\dir" + nul +
             "d:\\other" + nul + "\\",
         std::string("\x02\x08", 2) + "\\\\server\\share\\a\\..\\b" + nul + "\\\\server\\share" +
             nul + "c:\\x" + nul + "/",
         std::string("\x01\x20", 2) + "http://host/a/./b/.../c/" + nul + "http://host/a" + nul +
             "..." + nul + "-q7-",
         std::string("\x03\xF0", 2) + "/usr/local/lib//x" + nul + "relative/dir" + nul + "/tmp" +
             nul + "\\"});
  return 0;
}
