/*
 * Tests font size and height conversion, change notification, and the mapping of classic family
 * names to the families actually drawn.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include "platform/font_family.h"

namespace plevorin {
namespace {

// Height is minus the pixel size at 96 dpi. Size 8 gives 8*96/72 = 10.67, rounded to -11; size 10
// gives 13.33, so -13; height -16 gives 16*72/96 = 12.
TEST(TFont, SizeAndHeightConvertAtNinetySixDotsPerInch) {
  TFont f;
  EXPECT_EQ(f.Name(), "MS Sans Serif");
  EXPECT_EQ(f.Height(), -11);
  EXPECT_EQ(f.Size(), 8);
  f.SetSize(10);
  EXPECT_EQ(f.Height(), -13);
  f.SetHeight(-16);
  EXPECT_EQ(f.Size(), 12);
}

TEST(TFont, ReportsChangesButNotRepeats) {
  TFont f;
  int changes = 0;
  f.OnChange = [&changes] { ++changes; };
  f.SetName("Tahoma");
  f.SetName("Tahoma");
  f.SetStyle(TFontStyle::fsBold);
  f.SetColor(clRed);
  // The repeated SetName is not counted, so the name, style and colour give 3 changes.
  EXPECT_EQ(changes, 3);
  TFont other;
  other.SetName("Courier New");
  f.Assign(other);
  // Assign counts as one change, even though it copies the whole font.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(f, other);
  EXPECT_EQ(f.Name(), "Courier New");  // kept as set, whatever draws it
}

// Installed family names pass through unchanged, the lower-case row shows that matching ignores
// case, and an empty name maps to empty.
TEST(MapFontFamily, MapsClassicNamesToInstalledFamilies) {
  struct Row {
    const char* name;
    const char* family;
  };
  const Row rows[] = {
      {"MS Sans Serif", "DejaVu Sans"},  {"tahoma", "DejaVu Sans"},
      {"Courier New", "DejaVu Sans Mono"}, {"Times New Roman", "DejaVu Serif"},
      {"Liberation Sans", "Liberation Sans"}, {"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MapFontFamily(row.name), row.family);
  }
}

}  // namespace
}  // namespace plevorin
