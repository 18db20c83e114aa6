/*
 * Checks that a FileDialogRunner installed on the application replaces the system dialogs, and
 * that clearing it brings the system runner back.
 */
#include "platform/file_dialogs.h"

#include <gtest/gtest.h>

#include "platform/application.h"

namespace plevorin {
namespace {

class AnsweringDialogs : public FileDialogRunner {
 public:
  std::optional<std::string> ChooseFolder(std::string_view start) override {
    return "folder from " + std::string(start);
  }
  std::optional<std::string> ChooseFile(std::string_view, std::string_view) override {
    return std::nullopt;
  }
};

TEST(FileDialogs, AnOverrideAnswersInPlaceOfTheSystemDialogs) {
  FileDialogRunner& system = FileDialogs();
  AnsweringDialogs answering;
  // From here until it is cleared, FileDialogs() returns the override.
  Application().SetFileDialogsOverride(&answering);
  EXPECT_EQ(&FileDialogs(), &answering);
  EXPECT_EQ(FileDialogs().ChooseFolder("/tmp"), "folder from /tmp");
  // Passing nullptr removes the override; the check after it relies on the system runner keeping
  // its address.
  Application().SetFileDialogsOverride(nullptr);
  EXPECT_EQ(&FileDialogs(), &system);
}

}  // namespace
}  // namespace plevorin
