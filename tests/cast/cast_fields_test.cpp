/*
 * Checks IsCastSection against a table of section titles: only the word cast, in any letter case,
 * counts, while surrounding blanks or longer titles do not.
 */
#include "cast/cast_fields.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(IsCastSection, CastInAnyCaseOnly) {
  struct Row {
    const char* name;
    std::string_view section;
    bool cast;
  };
  const Row rows[] = {
      {"empty", "", false},
      {"lower", "cast", true},
      {"upper", "CAST", true},
      {"mixed", "Cast", true},
      {"blank around", " Cast ", false},
      {"longer title", "Cast (in credits order)", false},
      {"other section", "Directed by", false},
  };
  for (const Row& row : rows) {
    // Names the failing row in the test output.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsCastSection(row.section), row.cast);
  }
}

}  // namespace
}  // namespace plevorin
