/*
 * Tests ClipboardFormatName and RegisterClipboardFormat. Numbers 1 to 16 name the predefined
 * formats. Other numbers are looked up among registered names, and registering the same exact name
 * again returns the same number.
 */
#include "import/clipboard_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace plevorin {
namespace {

TEST(ClipboardFormatName, NamesThePredefinedFormats) {
  const char* const names[] = {"CF_TEXT",    "CF_BITMAP",  "CF_METAFILEPICT", "CF_SYLK",
                               "CF_DIF",     "CF_TIFF",    "CF_OEMTEXT",      "CF_DIB",
                               "CF_PALETTE", "CF_PENDATA", "CF_RIFF",         "CF_WAVE",
                               "CF_UNICODETEXT", "CF_ENHMETAFILE", "CF_HDROP", "CF_LOCALE"};
  for (std::uint32_t f = 1; f <= 16; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(ClipboardFormatName(f, false), names[f - 1]);
    // The numbered form leaves these predefined names unchanged.
    EXPECT_EQ(ClipboardFormatName(f, true), names[f - 1]);  // no number for these
  }
}

TEST(ClipboardFormatName, AsksTheRegistryForOtherNumbers) {
  const std::uint32_t html = RegisterClipboardFormat("HTML Format");
  EXPECT_GE(html, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat("HTML Format"), html);
  EXPECT_NE(RegisterClipboardFormat("html format"), html);  // names compare exactly
  EXPECT_EQ(ClipboardFormatName(html, false), "HTML Format");
  EXPECT_EQ(ClipboardFormatName(html, true), "[" + std::to_string(html) + "] HTML Format");
  // Numbers outside 1 to 16 get the [n] prefix even when no name is found, as 0 shows.
  EXPECT_EQ(ClipboardFormatName(0, false), "");
  EXPECT_EQ(ClipboardFormatName(0, true), "[0] ");
  EXPECT_EQ(ClipboardFormatName(17, false), "");
  EXPECT_EQ(ClipboardFormatName(0xFFFF, false), "");
  // An empty name is not registered and gives 0.
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
}

TEST(ClipboardFormatName, LongNamesAreCutToTheBuffer) {
  const std::string longName(300, 'x');
  const std::uint32_t f = RegisterClipboardFormat(longName);
  // A 300-character name comes back cut to 199 characters.
  EXPECT_EQ(ClipboardFormatName(f, false), std::string(199, 'x'));
}

}  // namespace
}  // namespace plevorin
