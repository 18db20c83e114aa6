/*
 * Checks the field catalogue held in an ArrayOfFiles. After ResetTable each field id carries
 * numbered parts, part 3 being its comma-separated aliases. SetFieldEntry and SetFieldPart change
 * these parts, GetFieldPart reads them, and FindFieldByName searches them. NameColumns gives five
 * ids the names of the main window's columns, which several tests start from.
 */
#include "lib/superar/catalogue.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

// The main window's five columns.
void NameColumns(ArrayOfFiles& table) {
  SetFieldEntry(table, 56, "Section");
  SetFieldEntry(table, 59, "SectionNumber");
  SetFieldEntry(table, 0, "Cast");
  SetFieldEntry(table, 51, "URL");
  SetFieldEntry(table, 52, "Role");
}

TEST(Catalogue, BuiltInAliasLists) {
  ArrayOfFiles table;
  ResetTable(table, 0);
  struct Row {
    int id;
    const char* aliases;
  };
  const Row rows[] = {{0, "data,alphabetical,ö"},  {52, "filepath"}, {54, "filenamename"},
                      {55, "filenameext"},        {69, "#,number"}, {82, "filesize"},
                      {88, "original number"},    {96, "included"}, {100, "alphabetgroup"},
                      {1, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // Part 3 starts as the built-in alias list, which is empty for an id with none.
    EXPECT_EQ(GetFieldPart(table, row.id, 3, false), row.aliases);
  }
  NameColumns(table);
  // Naming a column puts its name, lower-cased, in front of the built-in aliases.
  const Row named[] = {{0, "cast,data,alphabetical,ö"}, {51, "url"}, {52, "role,filepath"},
                       {56, "section"}, {59, "sectionnumber"}};
  for (const Row& row : named) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(GetFieldPart(table, row.id, 3, false), row.aliases);
  }
}

TEST(Catalogue, PartsWithDefaults) {
  ArrayOfFiles table;
  ResetTable(table, 0);
  // With defaults, an unset caption reads as Item plus a two-digit id; without them it reads
  // empty. Id 106 and part 9 give empty text even with defaults.
  EXPECT_EQ(GetFieldPart(table, 5, 1, true), "Item05");
  EXPECT_EQ(GetFieldPart(table, 5, 1, false), "");
  EXPECT_EQ(GetFieldPart(table, 72, 2, true), "Item72");
  EXPECT_EQ(GetFieldPart(table, 72, 3, true), "item72,item72,item72");
  EXPECT_EQ(GetFieldPart(table, 88, 1, true), "#orig");
  EXPECT_EQ(GetFieldPart(table, 88, 2, true), "numberoriginal");
  EXPECT_EQ(GetFieldPart(table, 88, 3, true), "original number,#orig,orig");
  EXPECT_EQ(GetFieldPart(table, 88, 5, true), "#orig");
  EXPECT_EQ(GetFieldPart(table, 88, 8, true), "#orig");
  EXPECT_EQ(GetFieldPart(table, 88, 8, false), "");
  EXPECT_EQ(GetFieldPart(table, 106, 1, true), "");
  EXPECT_EQ(GetFieldPart(table, 0, 9, true), "");
  // With the append flag off, the value replaces part 4. With it on, the value is joined to the
  // old one by the given separator: "n" + "+" + "m".
  SetFieldPart(table, 88, 4, "", false, "n");
  EXPECT_EQ(GetFieldPart(table, 88, 5, true), "#orig|n");
  SetFieldPart(table, 88, 4, "+", true, "m");
  EXPECT_EQ(GetFieldPart(table, 88, 4, false), "n+m");
}

TEST(Catalogue, InvisibleCaptionAndAliasMoves) {
  ArrayOfFiles table;
  ResetTable(table, 0);
  NameColumns(table);
  // The invisible prefix is taken off the caption and recorded as "i" in part 8, while the whole
  // name stays among the aliases.
  SetFieldEntry(table, 56, "invisibleSection");
  EXPECT_EQ(GetFieldPart(table, 56, 1, false), "Section");
  EXPECT_EQ(GetFieldPart(table, 56, 8, false), "i");
  EXPECT_EQ(GetFieldPart(table, 56, 3, false), "invisiblesection,section");

  // An alias belongs to one field at a time: giving "cast" to id 52 takes it from id 0.
  SetFieldPart(table, 52, 3, "", false, "cast");
  EXPECT_EQ(GetFieldPart(table, 52, 3, false), "cast,role,filepath");
  EXPECT_EQ(GetFieldPart(table, 0, 3, false), "data,alphabetical,ö");
  SetFieldPart(table, 52, 1, "", false, "Role");
  EXPECT_EQ(GetFieldPart(table, 52, 8, false), "");
}

TEST(Catalogue, FindFieldByName) {
  ArrayOfFiles table;
  ResetTable(table, 0);
  struct Row {
    const char* name;
    bool withDefaults;
    bool found;
    int id;
  };
  const Row rows[] = {{"ORIGINAL NUMBER", false, true, 88}, {"orig#", true, false, 0},
                      {"orig", true, true, 88},             {"#", false, true, 69},
                      {"item72", true, true, 72},           {"item72", false, false, 0},
                      {"Ö", false, true, 0},                {"alphabetical", true, true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::int32_t id = -1;
    // Matching ignores case, also for Ö. Default names such as item72 are found only with
    // withDefaults set.
    EXPECT_EQ(FindFieldByName(table, row.name, row.withDefaults, id), row.found);
    if (row.found) {
      EXPECT_EQ(id, row.id);
    }
  }
}

}  // namespace
}  // namespace plevorin
