/*
 * Tests the template file format. TemplateFileText writes a TemplateList as one Key=value line per
 * row. ApplyTemplateFile reads such text into a list, returns false on the first bad line and sets
 * an error of the form file:line: reason. Round trips must give back the same dump, keys match
 * without regard to case, and rows of another preset can be added.
 */
#include "cli/template_file.h"

#include <gtest/gtest.h>

#include "wiki/templates/template_presets.h"
#include "wiki/templates/template_text.h"

namespace plevorin {
namespace {

TEST(TemplateFile, DumpHoldsEveryRowAsStored) {
  const std::string text = TemplateFileText(TemplateList());
  EXPECT_TRUE(
      text.starts_with("Table start=\"{| cellspacing=7 cellpadding=6 border=1 "
                       "width=100%\"$\nRow start=\"|-\"$\nCell actor start=\"| \"\n"));
  EXPECT_TRUE(text.ends_with("External link description=\" desc\"\nExternal link end=\"]\"\n"));
  // 18 line feeds in the dump mean 18 rows in the default list, one row per line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
}

TEST(TemplateFile, DumpReadsBackUnchanged) {
  TemplateList edited;
  // The value holds '=', quotes and $ marks, all of which must survive a dump and read-back.
  ASSERT_TRUE(edited.SetValue("row end", "a=b \"$\"$"));
  TemplateList read;
  std::string error;
  ASSERT_TRUE(ApplyTemplateFile(TemplateFileText(edited), "t", read, error)) << error;
  EXPECT_EQ(TemplateFileText(read), TemplateFileText(edited));
}

TEST(TemplateFile, ValueIsEverythingAfterTheFirstEquals) {
  TemplateList templates;
  std::string error;
  // The key is matched ignoring case, CRLF line ends and blank lines are accepted, and the value
  // is everything after the first '='. TemplateText drops the outer quotes and turns the trailing
  // $ into "\r\n". RowKey(1) keeps the stored spelling "Table start".
  ASSERT_TRUE(
      ApplyTemplateFile("TABLE START=\"{| class=wikitable sortable\"$\r\n\r\n"
                        "cell role start=\r\n",
                        "t", templates, error));
  EXPECT_EQ(TemplateText(templates, "table start"), "{| class=wikitable sortable\r\n");
  EXPECT_EQ(templates.RowValue(5), "");
  EXPECT_EQ(templates.RowKey(1), "Table start");
  EXPECT_EQ(templates.RowValue(2), "\"|-\"$");
}

TEST(TemplateFile, KeysOfOtherPresetsAreAdded) {
  // The cast bullets preset has keys that the default list lacks. Reading its dump adds them, so
  // the second dump equals the first.
  const TemplateList bullets(kCastBulletTemplates);
  TemplateList read;
  std::string error;
  ASSERT_TRUE(ApplyTemplateFile(TemplateFileText(bullets), "t", read, error)) << error;
  EXPECT_EQ(TemplateFileText(read), TemplateFileText(bullets));
  // Setting a key that is already present again changes its value without adding a row, so the
  // count stays equal.
  ASSERT_TRUE(ApplyTemplateFile("cast list item=\"# name\"$\n", "t", read, error)) << error;
  EXPECT_EQ(read.RowCount(), bullets.RowCount());
  EXPECT_EQ(TemplateText(read, "Cast list item"), "# name\r\n");
}

TEST(TemplateFile, ErrorsNameFileAndLine) {
  struct {
    const char* text;
    const char* error;
  } const cases[] = {
      {"Row start=x\nno equals sign\n", "my.txt:2: no '=' between key and value"},
      {"\n\nRow  start=x", "my.txt:3: unknown template key 'Row  start'"},
      {"Row start =x", "my.txt:1: unknown template key 'Row start '"},
      {"=x", "my.txt:1: unknown template key ''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TemplateList templates;
    std::string error;
    EXPECT_FALSE(ApplyTemplateFile(c.text, "my.txt", templates, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(TemplateFile, AHugeKeyGivesAOneLineMessage) {
  // The reported key is cut to 64 characters plus "..." and its full length of 1,000,002 bytes.
  // The NUL and 0x01 bytes are not echoed, so the message stays on one line.
  const std::string key = std::string(1'000'000, 'k') + std::string("\0\x01", 2);
  TemplateList templates;
  std::string error;
  EXPECT_FALSE(ApplyTemplateFile(key + "=x", "my.txt", templates, error));
  EXPECT_EQ(error, "my.txt:1: unknown template key '" + std::string(64, 'k') +
                       "... (1000002 bytes)'");
}

}  // namespace
}  // namespace plevorin
