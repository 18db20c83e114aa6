/*
 * Checks AppendFilled, which appends a text to the output with each placeholder replaced by its
 * value, in one pass from left to right. Value text is copied without being searched. Where two
 * placeholders match at one offset, the one listed first wins, and an empty placeholder never
 * matches.
 */
#include "wiki/templates/placeholder_fill.h"

#include <gtest/gtest.h>

#include <vector>

namespace plevorin {
namespace {

TEST(AppendFilled, OnePassFromLeftToRight) {
  struct {
    const char* name;
    std::string_view text;
    std::vector<Placeholder> placeholders;
    std::string_view filled;
  } const cases[] = {
      {"empty", "", {{"name", "Ann"}}, ""},
      {"no placeholder", "* [[x]]", {{"name", "Ann"}}, "* [[x]]"},
      {"each placeholder everywhere",
       "name as role, name",
       {{"name", "Ann"}, {"role", "Nurse"}},
       "Ann as Nurse, Ann"},
      {"a value that forms a placeholder is not searched",
       "name role",
       {{"name", "role"}, {"role", "name"}},
       "role name"},
      {"the value and the text form no placeholder together", "namee", {{"name", "nam"}}, "name"},
      {"placeholders in any order",
       "role/name/address",
       {{"name", "A"}, {"address", "B"}, {"role", "C"}},
       "C/A/B"},
      {"at one offset the first listed wins", "linked", {{"linked", "1"}, {"link", "2"}}, "1"},
      {"an empty placeholder is never found", "abc", {{"", "x"}}, "abc"},
  };
  // In 'namee' with name set to 'nam', the result 'nam' + 'e' spells 'name' again but stays, since
  // the pass has moved past it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out = ">";
    AppendFilled(out, c.text, c.placeholders);
    EXPECT_EQ(out, ">" + std::string(c.filled));
  }
}

}  // namespace
}  // namespace plevorin
