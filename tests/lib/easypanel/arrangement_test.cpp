/*
 * Tests ArrangementCodes, which turns a comma-separated list of panel names into one code
 * character per chosen panel, in list order. Names match case-insensitively. A name ending in "*"
 * takes every panel whose name starts with the text before it, in registration order. A panel
 * named more than once keeps its first place.
 */
#include "lib/easypanel/arrangement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plevorin {
namespace {

TEST(ArrangementCodes, NamesBecomeCodesInListOrder) {
  const std::vector<std::string> registered = {"Panel1", "Panel2", "Panel3", "Panel4"};
  struct Row {
    const char* name;
    const char* names;
    const char* codes;
  };
  // A code is the panel's 0-based registration index written as a character, so panel4 becomes
  // "3".
  const Row rows[] = {
      {"empty list", "", ""},
      {"the main window's order", "panel4,panel1,panel2,panel3", "3012"},
      {"case is ignored", "PANEL3,pAnEl1", "20"},
      {"doubled, leading and trailing commas", ",,panel2,,panel1,", "10"},
      {"unknown names are skipped", "panel9,panel2,panel", "1"},
      {"star takes every name with the prefix", "panel*", "0123"},
      {"star alone takes every panel", "*", "0123"},
      {"text after the star is not looked at", "pan*xyz", "0123"},
      {"a star that matches nothing is dropped", "x*,panel1", "0"},
      {"a panel named twice comes once, at its first place", "panel2,panel1,panel2", "10"},
      {"a name before a star keeps its place", "panel4,panel*", "3012"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ArrangementCodes(row.names, registered), row.codes);
  }
}

TEST(ArrangementCodes, CodesReachTheThirtyFirstPanel) {
  std::vector<std::string> registered;
  for (int i = 0; i < kMaxPanels; ++i) registered.push_back("p" + std::to_string(i));
  const std::string codes = ArrangementCodes("p30,p*", registered);
  // p30 first, then every panel once more via the star, gives 31 codes with no repeat. Index 30
  // has code "N", and PanelIndexOfCode maps it back. It returns -1 for "." and for the code one
  // past kMaxPanels.
  ASSERT_EQ(codes.size(), 31u);
  EXPECT_EQ(codes.front(), 'N');
  EXPECT_EQ(PanelIndexOfCode(codes.front()), 30);
  EXPECT_EQ(PanelIndexOfCode('.'), -1);
  EXPECT_EQ(PanelIndexOfCode(PanelCode(kMaxPanels)), -1);
}

}  // namespace
}  // namespace plevorin
