// The converter as a user runs it: the bundled example, input encodings, options, exit codes
// and the output file.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/run_binary.h"
#include "tests/support/test_files.h"

namespace plevorin {
namespace {

// Folder named by the PLEVORIN_EXAMPLES macro; it holds the example page cast-list.html and its
// expected output cast-list.wiki.
const std::string kExamples = PLEVORIN_EXAMPLES;

// Each test gets a fresh temporary folder, which TearDown removes with everything in it. The
// example page and expected wiki text are read when the fixture object is built.
class ConvertMain : public ::testing::Test {
 protected:
  void SetUp() override { folder = MakeTempFolder(); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Only joins the name to the folder; nothing is created.
  [[nodiscard]] std::string Path(const char* name) const { return folder + "/" + name; }

  // The example page written in the folder under `name` with other bytes.
  [[nodiscard]] std::string Page(const char* name, std::string_view bytes) const {
    // Overwrites any earlier file of that name, so a loop can reuse "page.html" for each case.
    WriteWholeFile(Path(name), bytes);
    return Path(name);
  }

  std::string folder;
  // page is the converter input and wiki is the exact standard output expected for it.
  const std::string page = ReadWholeFile(kExamples + "/cast-list.html");
  const std::string wiki = ReadWholeFile(kExamples + "/cast-list.wiki");
};

// --- Re-encodings of the example page. The page is UTF-8; its characters beyond ASCII lie in
// windows-1252.

std::u32string CodePoints(std::string_view utf8) {
  // Decodes well-formed UTF-8 by the lead byte: below 0x80 is one byte, below 0xE0 two, below 0xF0
  // three, else four. The mask 0x3F >> (length - 1) keeps 0x1F, 0x0F or 0x07 of the lead byte.
  // Example: C3 A9 gives 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  std::u32string points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) {
      point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    points += point;
    i += static_cast<std::size_t>(length);
  }
  return points;
}

// Writes the byte-order mark, then exactly two bytes per code point, high byte first when
// big-endian. Only the low 16 bits are kept, which fits the page because its characters lie in
// windows-1252.
std::string Utf16(std::string_view utf8, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char32_t point : CodePoints(utf8)) {
    const auto high = static_cast<char>(point >> 8);
    const auto low = static_cast<char>(point & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// U+2019 becomes byte 0x92. Every other point must be below 0x100 and keeps its value as one byte.
// EXPECT_LT fails the test if the page gains a character outside that range.
std::string Windows1252(std::string_view utf8) {
  std::string bytes;
  for (const char32_t point : CodePoints(utf8)) {
    if (point == U'\u2019') {
      bytes += '\x92';
    } else {
      EXPECT_LT(point, 0x100u);
      bytes += static_cast<char>(point);
    }
  }
  return bytes;
}

// Replaces every occurrence and resumes the search after the inserted text, so a replacement that
// contains `from` is not replaced again. Example: "a\nb" with "\n" to "\r\n" gives "a\r\nb", and
// the next search starts at index 3, past the new "\n".
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Converting the example file must reproduce the bundled wiki text exactly, exit 0 and write
// nothing to standard error.
TEST_F(ConvertMain, ExampleGivesTheBundledWikiText) {
  const RunResult run = RunConvertBinary({kExamples + "/cast-list.html"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, wiki);
}

TEST_F(ConvertMain, StandardInputWhenFileIsAbsentOrDash) {
  // Both no arguments and "-" read standard input; the trace shows which by argument count, 0 or
  // 1.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
    SCOPED_TRACE(args.size());
    const RunResult run = RunConvertBinary(args, {.input = page});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, wiki);
  }
}

TEST_F(ConvertMain, EveryInputEncodingGivesTheSameText) {
  // The bytes are windows-1252 while the meta tag names ISO-8859-1. Matching output therefore
  // requires the converter to decode them as the bytes really are.
  const std::string latin1Meta = Replaced(page, "charset=utf-8", "charset=ISO-8859-1");
  // With the charset declaration removed and bytes that are not valid UTF-8, the converter must
  // detect the encoding by itself.
  const std::string noMeta = Replaced(page, "charset=utf-8", "");
  struct {
    const char* name;
    std::string bytes;
  } const cases[] = {
      {"utf-8 with byte-order mark", "\xEF\xBB\xBF" + page},
      {"utf-16 little-endian", Utf16(page, false)},
      {"utf-16 big-endian", Utf16(page, true)},
      {"meta names ISO-8859-1", Windows1252(latin1Meta)},
      {"meta names windows-1252", Windows1252(Replaced(page, "utf-8", "Windows-1252"))},
      {"bytes that are not utf-8", Windows1252(noMeta)},
      {"carriage return and line feed", Replaced(page, "\n", "\r\n")},
      {"carriage returns", Replaced(page, "\n", "\r")},
  };
  // Every variant is written to the same page.html and must give byte-for-byte the same wiki text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = RunConvertBinary({Page("page.html", c.bytes)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, wiki);
  }
}

// Markup on a single line, as browsers put it on the clipboard: every row is still found.
TEST_F(ConvertMain, PageOnOneLineGivesEveryRow) {
  // Every line feed is removed, so the whole page arrives as one line on standard input.
  const RunResult run = RunConvertBinary({}, {.input = Replaced(page, "\n", "")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, wiki);
}

// PLEVORIN_VERSION is a string literal macro, joined at compile time to the expected version line.
TEST_F(ConvertMain, HelpAndVersion) {
  const RunResult help = RunConvertBinary({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: plevorin-convert [OPTIONS] [FILE]\n"));
  const RunResult version = RunConvertBinary({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "plevorin-convert " PLEVORIN_VERSION "\n");
}

// Standard input holds a valid page, so each failure here must come from the arguments alone.
// "--rows=yes" gives a value to a flag that takes none.
TEST_F(ConvertMain, UsageErrorsExitWith2) {
  const std::vector<std::string> cases[] = {
      {"--frobnicate"},
      {"a.html", "b.html"},
      {"--records", "xml"},
      {"--rows", "--records=tsv"},
      {"-o"},
      {"--dump-templates", "a.html"},
      {"--rows=yes"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.front());
    // Usage errors exit 2 with empty standard output. The message is prefixed with the program
    // name and points to --help.
    const RunResult run = RunConvertBinary(args, {.input = page});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("plevorin-convert: ")) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos);
  }
}

// An unreadable input exits 1 and names the file and the system's reason. The -o file must not be
// created when reading fails.
TEST_F(ConvertMain, UnreadableInputExitsWith1NamingFileAndReason) {
  const RunResult missing = RunConvertBinary({Path("missing.html"), "-o", Path("out.wiki")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "plevorin-convert: cannot read '" + Path("missing.html") +
                             "': No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(Path("out.wiki")));
  // Passing a folder as the input fails at read time with the "Is a directory" reason.
  const RunResult folderInput = RunConvertBinary({folder});
  EXPECT_EQ(folderInput.status, 1);
  EXPECT_NE(folderInput.err.find("Is a directory"), std::string::npos);
}

// A page without any credited person still succeeds with exit 0; only a note on standard error
// reports it.
TEST_F(ConvertMain, NoCreditedPersonIsSuccessWithANote) {
  const RunResult run = RunConvertBinary({Page("empty.html", "<html><p>nothing</p></html>")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "plevorin-convert: no credited person found in '" + Path("empty.html") + "'\n");
}

// The existing file is given other content and mode 0640 first. The run must replace the content
// fully and keep the mode.
TEST_F(ConvertMain, OutputFileIsWrittenAndReplaced) {
  const std::string out = Path("out.wiki");
  WriteWholeFile(out, "old text that is longer than nothing");
  ::chmod(out.c_str(), 0640);
  const RunResult run = RunConvertBinary({"-o", out, kExamples + "/cast-list.html"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadWholeFile(out), wiki);
  // "-o -" sends the text to standard output instead of a file named "-".
  const RunResult dash = RunConvertBinary({"-o", "-", kExamples + "/cast-list.html"});
  EXPECT_EQ(dash.out, wiki);
  struct stat info {};
  ASSERT_EQ(::stat(out.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // Exactly one entry in the folder means only out.wiki exists and no file of another name remains
  // after writing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(ConvertMain, OutputThroughALinkToStandardOutputReachesThePipe) {
  // What /dev/stdout is: a link to the process's own descriptor, here a pipe.
  const std::string link = Path("stdout");
  // The run must write through the link to the pipe and leave the link in place rather than
  // replacing it with a regular file.
  std::filesystem::create_symlink("/proc/self/fd/1", link);
  const RunResult run = RunConvertBinary({"-o", link, kExamples + "/cast-list.html"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, wiki);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(ConvertMain, FailedWriteLeavesTheOldFileWhole) {
  const std::string out = Path("out.wiki");
  WriteWholeFile(out, "the previous output");
  // A 512-byte limit on written files makes the write fail with EFBIG, reported as "File too
  // large".
  const RunResult run = RunConvertBinary({"--output=" + out, kExamples + "/cast-list.html"},
                                          {.input = "", .fileSizeLimit = 512});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "plevorin-convert: cannot write '" + out + "': File too large\n");
  // After the failed write the old content is intact and no other file is left in the folder.
  EXPECT_EQ(ReadWholeFile(out), "the previous output");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Writing into a folder that does not exist exits 1 with a "cannot write" message naming the path.
TEST_F(ConvertMain, OutputIntoAMissingFolderFails) {
  const RunResult run =
      RunConvertBinary({"-o", Path("no/such/out.wiki"), kExamples + "/cast-list.html"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write '" + Path("no/such/out.wiki") + "'"), std::string::npos);
}

// The dump goes to the -o file. Reading it back with --templates must give the same wiki text as
// the built-in templates.
TEST_F(ConvertMain, DumpedTemplatesReadBackUnchanged) {
  const RunResult dump = RunConvertBinary({"--dump-templates", "-o", Path("templates.txt")});
  ASSERT_EQ(dump.status, 0);
  const std::string templates = ReadWholeFile(Path("templates.txt"));
  EXPECT_TRUE(templates.starts_with(
      "Table start=\"{| cellspacing=7 cellpadding=6 border=1 width=100%\"$\nRow start=\"|-\"$\n"));
  const RunResult run =
      RunConvertBinary({"--templates", Path("templates.txt"), kExamples + "/cast-list.html"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, wiki);
}

TEST_F(ConvertMain, TemplatesFileChangesThePiecesItNames) {
  // Keys match regardless of case and the blank line is skipped. Keys not named keep their
  // defaults. Header start has no trailing $, so no line break follows "=== ", which yields "===
  // Directed by ===" on one line.
  WriteWholeFile(Path("t.txt"),
                 "table start=\"{| class=wikitable sortable\"$\n\nHEADER START=\"=== \"\n"
                 "Header end=\" ===\"$\n");
  const RunResult run = RunConvertBinary({"--templates=" + Path("t.txt")}, {.input = page});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("=== Directed by ===\n{| class=wikitable sortable\n| [https://"))
      << run.out;
}

// A bad templates file exits 1 with no output. The message reads "program: file:line: reason",
// with lines counted from 1.
TEST_F(ConvertMain, BadTemplatesFileExitsWith1NamingFileAndLine) {
  struct {
    const char* text;
    const char* message;
  } const cases[] = {
      {"Row start=\"|-\"$\nRow begin=x\n", ":2: unknown template key 'Row begin'\n"},
      {"Row start\n", ":1: no '=' between key and value\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = Page("t.txt", c.text);
    const RunResult run = RunConvertBinary({"--templates", file}, {.input = page});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "plevorin-convert: " + file + c.message);
  }
}

// Only the quoted comment loses its [[ ]] link: "[[Pilot]]" becomes "Pilot", and the rest is
// unchanged.
TEST_F(ConvertMain, NoCommentLinks) {
  const RunResult run = RunConvertBinary({"--no-comment-links"}, {.input = page});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Replaced(wiki, "\"[[Pilot]]\"", "\"Pilot\""));
}

TEST_F(ConvertMain, SortOrderAppliesBeforeRendering) {
  // The expected headers show the section order that the key "section^cast" gives: Cast, Directed
  // by, Produced by, Writing credits.
  const RunResult bySection = RunConvertBinary({"--sort", "section^cast"}, {.input = page});
  EXPECT_EQ(bySection.status, 0);
  std::vector<std::string> headers;
  std::istringstream lines(bySection.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("== ")) headers.push_back(line);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"== Cast ==", "== Directed by ==",
                                               "== Produced by ==", "== Writing credits =="}));
  // With "-orig#" the first record right after the TSV header line is a Produced by record with
  // section number 4.
  const RunResult reversed =
      RunConvertBinary({"--sort=-orig#", "--records", "tsv"}, {.input = page});
  EXPECT_NE(reversed.out.find("Role\nProduced by\t4\tInes Cavendale\t"), std::string::npos)
      << reversed.out;
}

TEST_F(ConvertMain, RecordsAndRows) {
  // TSV starts with a five-column header line. In JSON, SectionNumber is a bare number and inner
  // quotes and backslashes are escaped. --rows prints the page's own table rows as HTML.
  const RunResult tsv = RunConvertBinary({"--records", "tsv"}, {.input = page});
  EXPECT_EQ(tsv.status, 0);
  EXPECT_TRUE(
      tsv.out.starts_with("Section\tSectionNumber\tCast\tURL\tRole\nDirected by\t1\t"
                          "Tobias Wrenfield\thttps://www.imdb.com/name/nm9900011/"
                          "?ref_=ttfc_fc_dr1\t\n"));
  const RunResult json = RunConvertBinary({"--records=json"}, {.input = page});
  EXPECT_EQ(json.status, 0);
  EXPECT_NE(json.out.find("{\"Section\": \"Cast\", \"SectionNumber\": 3, \"Cast\": \"Felix "
                          "Ambergast\", \"URL\": \"https://www.imdb.com/name/nm9900034/\", "
                          "\"Role\": \"[[Himself]] (segment \\\"Pilot\\\")\"},\n"),
            std::string::npos)
      << json.out;
  const RunResult rows = RunConvertBinary({"--rows"}, {.input = page});
  EXPECT_EQ(rows.status, 0);
  EXPECT_NE(rows.out.find("\n<tr class=\"even\"><td class=\"nm\"><a href=\"/name/nm9900036/"
                          "?ref_=ttfc_fc_cl_t6\">Rosalind Thornquist</a></td><td "
                          "class=\"ddd\">&nbsp;...&nbsp;</td><td class=\"char\">Harbour "
                          "Master</td></tr>\n"),
            std::string::npos)
      << rows.out;
}

// --- The later page layouts, read from the fixtures of the import's tests.

const std::string kFixtures = PLEVORIN_LAYOUT_FIXTURES;

// In records mode the converter names the layout it read in a note on standard error. In wiki mode
// standard error stays empty and the text starts with a "== " header.
TEST_F(ConvertMain, LaterLayoutsAreReadAndNamedWithRecords) {
  struct {
    const char* file;
    const char* note;
    const char* firstRecord;
  } const cases[] = {
      {"combined_page.html", "layout read: combined (combined page, 2008-2012)",
       "Cast\t1\tOrla Penhallow\thttps://www.imdb.com/name/nm7700011/\t[[Maud Tremayne]]\n"},
      {"full_credits_page_copy.html", "layout read: full-credits (full-credits page, 2013-2023)",
       "Cast\t1\tBenedikt Ćosić\thttps://www.imdb.com/name/nm7700012/\t[[Harbour "
       "Master]]<br />[[Narrator]] (voice) (1 episode, 2015)\n"},
      {"list_page.html", "layout read: list (list page, 2024 on)",
       "Directors\t1\tWendeline Harrowgate\thttps://www.imdb.com/name/nm7700001/\t(8 "
       "episodes, 2014–2016)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string file = kFixtures + "/" + c.file;
    const RunResult records = RunConvertBinary({"--records", "tsv", file});
    EXPECT_EQ(records.status, 0);
    EXPECT_EQ(records.err, "plevorin-convert: " + std::string(c.note) + "\n");
    EXPECT_TRUE(records.out.starts_with("Section\tSectionNumber\tCast\tURL\tRole\n" +
                                        std::string(c.firstRecord)))
        << records.out;
    const RunResult wikiText = RunConvertBinary({file});
    EXPECT_EQ(wikiText.status, 0);
    EXPECT_EQ(wikiText.err, "");
    EXPECT_TRUE(wikiText.out.starts_with("== ")) << wikiText.out;
  }
  // The example page read in JSON mode gets the classic layout note.
  const RunResult classic = RunConvertBinary({"--records=json", kExamples + "/cast-list.html"});
  EXPECT_EQ(classic.err, "plevorin-convert: layout read: classic (classic layout, mid-2000s)\n");
}

// Forcing list matches automatic detection on this file. Forcing any other layout finds nobody,
// which gives exit 0, empty output and the no-credited-person note.
TEST_F(ConvertMain, LayoutOptionReadsOneLayoutOnly) {
  const std::string file = kFixtures + "/list_page_copy.html";
  const RunResult asList = RunConvertBinary({"--layout", "list", file});
  EXPECT_EQ(asList.status, 0);
  EXPECT_EQ(asList.out, RunConvertBinary({"--layout=auto", file}).out);
  for (const char* other : {"classic", "combined", "full-credits"}) {
    SCOPED_TRACE(other);
    const RunResult run = RunConvertBinary({"--layout", other, file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "plevorin-convert: no credited person found in '" + file + "'\n");
  }
  const RunResult example =
      RunConvertBinary({"--layout", "classic", kExamples + "/cast-list.html"});
  EXPECT_EQ(example.out, wiki);
}

// The cast bullets preset writes the cast as "* ... as ..." lines but keeps other sections, such
// as Producers, as a wikitable.
TEST_F(ConvertMain, PresetsShapeTheWikiText) {
  const std::string file = kFixtures + "/list_page.html";
  const RunResult bullets = RunConvertBinary({"--preset", "cast bullets", file});
  EXPECT_EQ(bullets.status, 0);
  EXPECT_NE(bullets.out.find("== Cast ==\n"
                             "* [[Orla Penhallow]] as [[Maud Tremayne]] (12 episodes, 2014–2017)\n"
                             "* [[Benedikt Ćosić]] as [[Harbour Master]]<br />[[Narrator]] (voice) "
                             "(1 episode, 2015)\n"),
            std::string::npos)
      << bullets.out;
  EXPECT_NE(bullets.out.find("== Producers ==\n{| class=\"wikitable sortable\"\n! Name !! "
                             "Role\n|-\n| [https://www.imdb.com/name/nm7700021/ Fenella Quist]\n"),
            std::string::npos)
      << bullets.out;

  // The dump shows the preset, and read back it gives the same text without the preset.
  const RunResult dump =
      RunConvertBinary({"--dump-templates", "--preset=wikitable", "-o", Path("wikitable.txt")});
  ASSERT_EQ(dump.status, 0);
  const std::string templates = ReadWholeFile(Path("wikitable.txt"));
  EXPECT_TRUE(templates.starts_with(
      "Table start=\"{| class=\"wikitable sortable\"\"$! Name !! Role$|-$\n"))
      << templates;
  EXPECT_TRUE(templates.ends_with(
      "Cast table start=\"{| class=\"wikitable sortable\"\"$! Name !! Role !! Quote$|-$\n"))
      << templates;
  const RunResult viaPreset = RunConvertBinary({"--preset", "wikitable", file});
  const RunResult viaFile = RunConvertBinary({"--templates", Path("wikitable.txt"), file});
  EXPECT_EQ(viaFile.status, 0);
  EXPECT_EQ(viaFile.out, viaPreset.out);
  EXPECT_NE(viaPreset.out.find("== Cast ==\n{| class=\"wikitable sortable\"\n! Name !! Role !! "
                               "Quote\n|-\n"),
            std::string::npos)
      << viaPreset.out;
}

}  // namespace
}  // namespace plevorin
