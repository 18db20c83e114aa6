/*
 * Checks how TemplateText turns a stored template value into output text. It uses the first row
 * whose key matches ignoring case but not spaces, reads the store anew on each call, and yields
 * empty text for a missing key. StoredValueText keeps a '$' that lies between a quote and the next
 * one and turns every other '$' into CR LF. It then removes only the first and last quote of the
 * whole value, so the quotes between them stay.
 */
#include "wiki/templates/template_text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace plevorin {
namespace {

// A store with rows of the test's choosing, as an editor with other rows would present them.
class RowsStore final : public TemplateStore {
 public:
  explicit RowsStore(std::vector<std::pair<std::string, std::string>> rows)
      : rows_(std::move(rows)) {}
  [[nodiscard]] std::int32_t RowCount() const override {
    return static_cast<std::int32_t>(rows_.size());
  }
  [[nodiscard]] std::string_view RowKey(std::int32_t row) const override {
    // Rows count from 1, so row n is element n - 1, and only rows 1 to RowCount() may be asked
    // for.
    return rows_[static_cast<std::size_t>(row - 1)].first;
  }
  [[nodiscard]] std::string_view RowValue(std::int32_t row) const override {
    return rows_[static_cast<std::size_t>(row - 1)].second;
  }

 private:
  std::vector<std::pair<std::string, std::string>> rows_;
};

TEST(TemplateText, DefaultsProduceTheirOutputTexts) {
  const TemplateList list;
  struct {
    const char* key;
    const char* text;
  } const cases[] = {
      {"table start", "{| cellspacing=7 cellpadding=6 border=1 width=100%\r\n"},
      {"row start", "|-\r\n"},
      {"cell actor start", "| "},
      {"cell actor end", "\r\n"},
      {"cell role start", "| "},
      {"cell role end", "\r\n"},
      {"cell quote start", "| \"\""},
      {"cell quote end", "\r\n"},
      {"row end", ""},
      {"table end", "|}\r\n\r\n"},
      {"header start", "== "},
      {"header end", " ==\r\n"},
      {"internal link start", "[[link"},
      {"internal link description", "|desc"},
      {"internal link end", "]]"},
      {"external link start", "[link"},
      {"external link description", " desc"},
      {"external link end", "]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(TemplateText(list, c.key), c.text);
  }
}

TEST(TemplateText, AbsentKeyYieldsEmptyText) {
  const TemplateList list;
  EXPECT_EQ(TemplateText(list, "cell photo start"), "");
  EXPECT_EQ(TemplateText(list, "table start "), "");
}

TEST(TemplateText, StoredValueConventions) {
  struct {
    const char* name;
    const char* stored;
    const char* text;
  } const cases[] = {
      {"empty", "", ""},
      {"no quotes", "a$b", "a\r\nb"},
      {"quoted dollar stays", "\"a$b\"$", "a$b\r\n"},
      {"dollar runs", "$$$", "\r\n\r\n\r\n"},
      {"one quote is removed and protects nothing", "x\"y$", "xy\r\n"},
      {"inner quotes stay", "\"say \"hi\"\"", "say \"hi\""},
      {"only the first and last quote go", "\"a\"$\"b\"", "a\"\r\n\"b"},
      {"dollar between pairs is replaced", "\"a\"$\"b\"$", "a\"\r\n\"b\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StoredValueText(c.stored), c.text);
  }
}

TEST(TemplateText, FirstMatchingRowWins) {
  const RowsStore store({{"Row start", "\"upper\""}, {"ROW START", "\"lower\""}});
  EXPECT_EQ(TemplateText(store, "row start"), "upper");
}

TEST(TemplateText, RowKeyWithTrailingSpaceNeverMatches) {
  const RowsStore store({{"Row start ", "\"spaced\""}, {"row start", "\"plain\""}});
  EXPECT_EQ(TemplateText(store, "row start"), "plain");
  // Looking up 'row start ' with its space matches only the spaced key, so spaces count on both
  // sides of the comparison.
  EXPECT_EQ(TemplateText(store, "row start "), "spaced");
}

TEST(TemplateText, EveryLookupReadsTheStoreAgain) {
  TemplateList list;
  // The default row end value '""' yields empty text; after SetValue the same call sees the new
  // value, so nothing is kept between lookups.
  EXPECT_EQ(TemplateText(list, "row end"), "");
  ASSERT_TRUE(list.SetValue("row end", "\"<!-- end -->\"$"));
  EXPECT_EQ(TemplateText(list, "row end"), "<!-- end -->\r\n");
}

}  // namespace
}  // namespace plevorin
