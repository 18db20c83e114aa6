/*
 * Checks the template presets. The first preset, 'classic', shares its rows with
 * kDefaultTemplates, and every preset holds each default key, with no key twice. Each key it holds
 * is accepted by IsPresetKey. Presets are found by name ignoring case but not punctuation, and the
 * wikitable and cast-bullet presets yield their table headings and list items.
 */
#include "wiki/templates/template_presets.h"

#include <gtest/gtest.h>

#include "wiki/templates/template_text.h"

namespace plevorin {
namespace {

TEST(TemplatePresets, ClassicIsTheDefaultsAndEverySetIsComplete) {
  ASSERT_EQ(kTemplatePresets.front().name, "classic");
  EXPECT_EQ(kTemplatePresets.front().rows.data(), kDefaultTemplates.data());
  for (const TemplatePreset& preset : kTemplatePresets) {
    SCOPED_TRACE(preset.name);
    const TemplateList store(preset.rows);
    EXPECT_EQ(store.RowCount(), static_cast<std::int32_t>(preset.rows.size()));
    for (const TemplateDefault& row : kDefaultTemplates) {
      EXPECT_NE(FindTemplateRow(store, row.key), 0) << row.key;
    }
    for (const TemplateDefault& row : preset.rows) {
      EXPECT_TRUE(IsPresetKey(row.key));
      // FindTemplateRow gives the first matching row counting from 1, so matching the row's own
      // position from 1 shows no earlier row shares its key.
      EXPECT_EQ(FindTemplateRow(store, row.key),
                &row - preset.rows.data() + 1)  // each key once
          << row.key;
    }
  }
}

TEST(TemplatePresets, FoundByNameIgnoringCase) {
  EXPECT_EQ(FindTemplatePreset("Cast Bullets")->rows.data(), kCastBulletTemplates.data());
  EXPECT_EQ(FindTemplatePreset("WIKITABLE")->rows.data(), kWikitableTemplates.data());
  EXPECT_FALSE(FindTemplatePreset("cast-bullets").has_value());
  EXPECT_FALSE(FindTemplatePreset("").has_value());
}

TEST(TemplatePresets, KeysOfSomePreset) {
  EXPECT_TRUE(IsPresetKey("TABLE START"));
  EXPECT_TRUE(IsPresetKey("cast list item"));
  EXPECT_TRUE(IsPresetKey("Cast table start"));
  EXPECT_FALSE(IsPresetKey("cast row begin"));
  EXPECT_FALSE(IsPresetKey(""));
}

TEST(TemplatePresets, WikitableHeadsItsTablesForSorting) {
  const TemplateList store(kWikitableTemplates);
  EXPECT_EQ(TemplateText(store, "table start"),
            "{| class=\"wikitable sortable\"\r\n! Name !! Role\r\n|-\r\n");
  EXPECT_EQ(TemplateText(store, "cast table start"),
            "{| class=\"wikitable sortable\"\r\n! Name !! Role !! Quote\r\n|-\r\n");
  const TemplateList bullets(kCastBulletTemplates);
  EXPECT_EQ(TemplateText(bullets, "cast list item"), "* [[name]] as role\r\n");
  EXPECT_EQ(TemplateText(bullets, "cast list item without role"), "* [[name]]\r\n");
  // The cast-bullet preset's cast table start is empty and its end only a line break, so the cast
  // list gets no table markup around it.
  EXPECT_EQ(TemplateText(bullets, "cast table start"), "");
  EXPECT_EQ(TemplateText(bullets, "cast table end"), "\r\n");
}

}  // namespace
}  // namespace plevorin
