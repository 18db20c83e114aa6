/*
 * Checks how BootstrapLibrary treats a form and a command line. The arguments after the first go
 * into the argument table as a section record followed by one record per key, and the main table
 * keeps its records. Freeing the form empties both tables before the form's own destroy handler
 * runs.
 */
#include "ui/startup/library_bootstrap.h"

#include <gtest/gtest.h>

#include "lib/superar/array_of_files.h"
#include "lib/superar/table_core.h"
#include "platform/application.h"
#include "platform/form.h"
#include "ui/startup/program_objects.h"

namespace plevorin {
namespace {

using Args = std::vector<std::string>;

TEST(LibraryBootstrap, ArgumentsAfterTheProgramPathReachTheArgumentTableOnly) {
  auto& form = Application().CreateForm<TForm>();
  AppendRecordText(MainTable(), "kept", 0);
  const Args arguments = {"/usr/bin/plevorin", "[Paths]", "folder=/tmp/a b", "x=1"};
  BootstrapLibrary(form, arguments);
  const ArrayOfFiles& table = ArgumentTable();
  ASSERT_EQ(table.count, 3) << "a section and two keys";
  std::string all;
  for (std::int32_t n = 1; n <= table.count; ++n) all += GetFirstFieldText(table, n) + ";";
  // The section's record has an empty first field, and each key's record holds only the text
  // before '=', so the joined texts read ';folder;x;'.
  EXPECT_EQ(all, ";folder;x;") << "the section's record, then its keys";
  EXPECT_EQ(MainTable().count, 1);
  EXPECT_EQ(GetCellText(MainTable(), 1, 0, false), "kept");
  FreeComponent(&form);
}

TEST(LibraryBootstrap, DestroyingTheFormClearsBothTablesBeforeItsOwnHandler) {
  auto& form = Application().CreateForm<TForm>();
  // The starting -1 shows whether the handler ran at all; a 0 after freeing means it ran and found
  // both tables empty.
  std::int32_t countsSeenByHandler = -1;
  form.OnDestroy = [&](TObject*) { countsSeenByHandler = MainTable().count + ArgumentTable().count; };
  BootstrapLibrary(form, Args{"plevorin", "a=1"});
  AppendRecordText(MainTable(), "record", 0);
  ASSERT_GT(ArgumentTable().count, 0);
  FreeComponent(&form);
  EXPECT_EQ(countsSeenByHandler, 0);
}

}  // namespace
}  // namespace plevorin
