/*
 * Tests ParseConvertOptions, which turns the converter's command-line words into a ParsedOptions
 * holding the chosen options and an error string. The tests also check ConvertUsage, the help
 * text. Each test passes words through the Parse helper and compares result fields or the error
 * message against tables of cases. An empty error means success. Later --preset and --layout words
 * override earlier ones. The output mode reflects only the words before the first unknown option,
 * so --unknown before --help leaves Wiki, while --help before --unknown gives Help.
 */
#include "cli/convert_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace plevorin {
namespace {

// Takes the vector by value so that each test can pass a brace list of literals directly.
ParsedOptions Parse(std::vector<std::string_view> args) {
  return ParseConvertOptions(args);
}

// With no words there is no error, the preset is "classic", and each file name is empty. An empty
// sortOrder or layout means no sorting and automatic layout detection.
TEST(ConvertOptions, Defaults) {
  const ParsedOptions parsed = Parse({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.output, ConvertOutput::Wiki);
  EXPECT_EQ(parsed.options.inputFile, "");
  EXPECT_EQ(parsed.options.outputFile, "");
  EXPECT_EQ(parsed.options.templatesFile, "");
  EXPECT_FALSE(parsed.options.sortOrder.has_value());
  EXPECT_EQ(parsed.options.comments, QuotedComments::Linked);
  EXPECT_EQ(parsed.options.preset.name, "classic");
  EXPECT_FALSE(parsed.options.layout.has_value());
}

// Preset and layout names match without regard to case: "Cast Bullets" is stored as "cast bullets"
// and "LIST" selects List. "auto" clears the layout back to nullopt, so the last --layout given
// wins.
TEST(ConvertOptions, PresetAndLayoutByName) {
  struct {
    std::vector<std::string_view> args;
    std::string_view preset;
    std::optional<PageLayout> layout;
  } const cases[] = {
      {{"--preset", "wikitable"}, "wikitable", std::nullopt},
      {{"--preset=Cast Bullets"}, "cast bullets", std::nullopt},
      {{"--layout", "full-credits"}, "classic", PageLayout::FullCredits},
      {{"--layout=LIST"}, "classic", PageLayout::List},
      {{"--layout", "classic"}, "classic", PageLayout::Classic},
      {{"--layout", "combined", "--layout", "auto"}, "classic", std::nullopt},
      {{"--preset", "wikitable", "--preset", "classic", "--layout", "combined"},
       "classic",
       PageLayout::Combined},
  };
  for (const auto& c : cases) {
    // Failures are labelled with the last word, which in every case here is the deciding value.
    SCOPED_TRACE(c.args.back());
    const ParsedOptions parsed = Parse(c.args);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.preset.name, c.preset);
    EXPECT_EQ(parsed.options.layout, c.layout);
  }
}

// Runs the same options once as separate "--opt value" words and once as joined "--opt=value"
// words. -o is the short form of --output. "-orig#" starts with a dash but is taken as the value
// of --sort because that option needs one. A bare file name may sit between options.
TEST(ConvertOptions, EveryOptionInBothForms) {
  for (const bool joined : {false, true}) {
    SCOPED_TRACE(joined);
    const ParsedOptions parsed =
        joined ? Parse({"--output=o.wiki", "--templates=t.txt", "--sort=-orig#", "page.html",
                        "--no-comment-links", "--records=json"})
               : Parse({"-o", "o.wiki", "--templates", "t.txt", "--sort", "-orig#", "page.html",
                        "--no-comment-links", "--records", "json"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.outputFile, "o.wiki");
    EXPECT_EQ(parsed.options.templatesFile, "t.txt");
    EXPECT_EQ(parsed.options.sortOrder, "-orig#");
    EXPECT_EQ(parsed.options.inputFile, "page.html");
    EXPECT_EQ(parsed.options.comments, QuotedComments::Unchanged);
    EXPECT_EQ(parsed.options.output, ConvertOutput::RecordsJson);
  }
}

// Repeating the same mode, as in "--rows --rows", is accepted. "--version" still selects Version
// even when two file names follow it.
TEST(ConvertOptions, Modes) {
  struct {
    std::vector<std::string_view> args;
    ConvertOutput output;
  } const cases[] = {
      {{"--records", "tsv"}, ConvertOutput::RecordsTsv},
      {{"--rows"}, ConvertOutput::Rows},
      {{"--dump-templates", "--templates", "t"}, ConvertOutput::Templates},
      {{"--rows", "--rows"}, ConvertOutput::Rows},
      {{"--unknown", "--help"}, ConvertOutput::Wiki},
      {{"--rows", "--help", "--unknown"}, ConvertOutput::Help},
      {{"-h"}, ConvertOutput::Help},
      {{"--version", "a", "b"}, ConvertOutput::Version},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(Parse(c.args).options.output, c.output);
  }
}

// "-" is kept as the input name and stands for standard input. After "--", "--rows" is read as a
// file name, so the mode stays Wiki.
TEST(ConvertOptions, StandardInputAndEndOfOptions) {
  EXPECT_EQ(Parse({"-"}).options.inputFile, "-");
  const ParsedOptions dashed = Parse({"--", "--rows"});
  EXPECT_EQ(dashed.error, "");
  EXPECT_EQ(dashed.options.inputFile, "--rows");
  EXPECT_EQ(dashed.options.output, ConvertOutput::Wiki);
}

// An empty value after '=' counts as missing. --records accepts only tsv or json. Only one of
// --records, --rows and --dump-templates may be given. --dump-templates rejects a file name. A
// flag given with "=value" is refused.
TEST(ConvertOptions, UsageErrors) {
  struct {
    std::vector<std::string_view> args;
    const char* error;
  } const cases[] = {
      {{"--unknown"}, "unknown option '--unknown'"},
      {{"-x"}, "unknown option '-x'"},
      {{"a", "b"}, "only one input file may be given"},
      {{"-o"}, "option '-o' needs a value"},
      {{"--output="}, "option '--output' needs a value"},
      {{"--sort"}, "option '--sort' needs a value"},
      {{"--records", "xml"}, "--records takes 'tsv' or 'json', not 'xml'"},
      {{"--records"}, "option '--records' needs a value"},
      {{"--rows", "--records", "tsv"},
       "only one of --records, --rows and --dump-templates may be given"},
      {{"--dump-templates", "page.html"}, "--dump-templates reads no input file"},
      {{"--no-comment-links=1"}, "option '--no-comment-links' takes no value"},
      {{"--preset", "bullets"}, "unknown preset 'bullets' (classic, wikitable or cast bullets)"},
      {{"--preset"}, "option '--preset' needs a value"},
      {{"--layout", "2013"},
       "unknown layout '2013' (auto, classic, combined, full-credits or list)"},
      {{"--layout="}, "option '--layout' needs a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Parse(c.args).error, c.error);
  }
}

// Only checks that each long option name appears somewhere in the usage text.
TEST(ConvertOptions, UsageNamesEveryOption) {
  for (const char* option :
       {"--output", "--templates", "--dump-templates", "--no-comment-links", "--sort", "--records",
        "--rows", "--help", "--version", "--preset", "--layout"}) {
    SCOPED_TRACE(option);
    EXPECT_NE(ConvertUsage().find(option), std::string_view::npos);
  }
}

}  // namespace
}  // namespace plevorin
