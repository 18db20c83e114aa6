/*
 * Checks the path-edit registry. RegisterPathEdit takes edits through a ControlSlot and colours
 * each by whether its text names an existing folder or file. It shows the resolved path as the
 * edit's hint and hooks the edit's change and double-click, so a double click opens a folder or
 * file dialog. The fixture replaces the application's file dialogs with ScriptedDialogs, builds a
 * temporary tree holding data/f.txt, and gives the folder edit a lime colour. Entries are numbered
 * from 1, and count holds how many are used.
 */
#include "ui/pathedit/path_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lib/support/path_files.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/edit.h"
#include "platform/file_dialogs.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "tests/lib/support/temp_tree.h"

namespace plevorin {
namespace {

// Answers the dialogs as a test tells it and writes down what they were asked.
class ScriptedDialogs : public FileDialogRunner {
 public:
  // The dialog result: a path to accept, or nullopt for a cancel.
  std::optional<std::string> answer;
  // Each request as text, with its start folder and filter, for comparing in order.
  std::vector<std::string> asked;

  std::optional<std::string> ChooseFolder(std::string_view start) override {
    asked.push_back("folder at " + std::string(start));
    return answer;
  }
  std::optional<std::string> ChooseFile(std::string_view start, std::string_view filter) override {
    asked.push_back("file at " + std::string(start) + " with " + std::string(filter));
    return answer;
  }
};

class PathInputTest : public testing::Test {
 protected:
  PathInputTest() {
    Application().SetFileDialogsOverride(&dialogs_);
    folder_ = tree_.Root().string();
    file_ = tree_.Write("data/f.txt", "x").string();
    // The folder edit's lime is the colour the registry remembers as its normal one; the file edit
    // keeps its default.
    editfolderData = &Make<TEdit>(*form_);
    editfolderData->SetColor(clLime);
    editfileSource = &Make<TEdit>(*form_);
    // Both handlers record their sender, so the tests see whether and how the registry reached the
    // edit's own handlers.
    editfolderData->OnChange = [this](TObject* sender) { changes_.push_back(sender); };
    editfolderData->OnDblClick = [this](TObject* sender) { dblClicks_.push_back(sender); };
  }
  ~PathInputTest() override { Application().SetFileDialogsOverride(nullptr); }

  TempTree tree_;
  std::string folder_;
  std::string file_;
  ScriptedDialogs dialogs_;
  PathInputT registry_;
  std::vector<TObject*> changes_;
  std::vector<TObject*> dblClicks_;
  Owned<TForm> form_ = MakeUnowned<TForm>();
  TEdit* editfolderData = nullptr;
  TEdit* editfileSource = nullptr;
  // Each slot holds the address of a pointer member, and the registry reaches the edit through it.
  const ControlSlot folderSlot_{&editfolderData};
  const ControlSlot fileSlot_{&editfileSource};
};

TEST_F(PathInputTest, TheColourShowsWhetherThePathExistsAndTheHintTheResolvedPath) {
  editfolderData->SetText(folder_);
  changes_.clear();
  // Registering refreshes the edit at once, calling its own change handler once with no sender.
  RegisterPathEdit(registry_, folderSlot_, PathEditKind::Folder);
  ASSERT_EQ(registry_.count, 1);
  EXPECT_EQ(editfolderData->Color(), clLime) << "its own colour while the folder exists";
  EXPECT_EQ(editfolderData->Hint(), folder_);
  EXPECT_TRUE(editfolderData->ShowHint());
  EXPECT_EQ(changes_, std::vector<TObject*>{nullptr}) << "the edit's own handler, no sender";

  editfolderData->SetText(folder_ + "/missing");
  // A missing path turns the edit silver, while the hint still shows the path.
  EXPECT_EQ(editfolderData->Color(), clSilver);
  EXPECT_EQ(editfolderData->Hint(), folder_ + "/missing");
  EXPECT_FALSE(PathEditValid(registry_, 1));
  editfolderData->SetText(file_);
  EXPECT_EQ(editfolderData->Color(), clSilver) << "a file is no folder";
  editfolderData->SetText(folder_ + "/data");
  EXPECT_EQ(editfolderData->Color(), clLime);
  // One call comes from registration and one from each of the three SetText calls.
  EXPECT_EQ(changes_.size(), 4U);

  RegisterPathEdit(registry_, fileSlot_, PathEditKind::File);
  editfileSource->SetText(file_);
  EXPECT_TRUE(PathEditValid(registry_, 2));
  // The file edit's normal colour is its default clWindow, and a folder in a file edit turns it
  // silver.
  EXPECT_EQ(editfileSource->Color(), clWindow);
  editfileSource->SetText(folder_);
  EXPECT_EQ(editfileSource->Color(), clSilver);
}

TEST_F(PathInputTest, AnEmptyEditResolvesToTheProgramsFolder) {
  RegisterPathEdit(registry_, folderSlot_, PathEditKind::Folder);
  // An empty text resolves to the program's folder, which exists.
  EXPECT_EQ(editfolderData->Hint(), ProgramFolder());
  EXPECT_TRUE(PathEditValid(registry_, 1));
  // Index 0 and any index past count resolve to an empty string, so with one entry index 2 is
  // invalid.
  EXPECT_EQ(ResolvePathEdit(registry_, 0), "");
  EXPECT_EQ(ResolvePathEdit(registry_, 2), "");
  EXPECT_FALSE(PathEditValid(registry_, 2));
}

TEST_F(PathInputTest, RegisteringAgainKeepsWhatTheFirstRegistrationRemembered) {
  RegisterPathEdit(registry_, folderSlot_, PathEditKind::Folder);
  editfolderData->SetText(folder_ + "/missing");
  ASSERT_EQ(editfolderData->Color(), clSilver);
  // A second registration of the same slot only changes the kind. Count stays 1, and the
  // remembered colour stays lime though the edit was silver.
  RegisterPathEdit(registry_, folderSlot_, PathEditKind::File);
  EXPECT_EQ(registry_.count, 1);
  EXPECT_EQ(registry_.entries[1].kind, PathEditKind::File);
  EXPECT_EQ(registry_.entries[1].normalColor, clLime);
  changes_.clear();
  // As a file edit the file path is valid and lime comes back. The hooked handler is not chained
  // twice.
  editfolderData->SetText(file_);
  EXPECT_EQ(editfolderData->Color(), clLime);
  EXPECT_EQ(changes_.size(), 1U) << "the edit's own handler, once";
}

TEST_F(PathInputTest, RegisteringAfterAResetFindsTheEditsOwnHandlersAgain) {
  RegisterPathEdit(registry_, folderSlot_, PathEditKind::Folder);
  editfolderData->SetText(folder_ + "/missing");  // silver now
  // The reset forgets every entry and gives the edit back its own handlers.
  ResetPathInputs(registry_);
  EXPECT_EQ(registry_.count, 0);
  changes_.clear();
  editfolderData->SetText(folder_ + "/gone");
  EXPECT_EQ(changes_.size(), 1U) << "an edit the registry forgot still reaches its own handler";
  // Registering again remembers lime, not the silver the missing path left behind.
  RegisterPathEdit(registry_, folderSlot_, PathEditKind::Folder);
  EXPECT_EQ(registry_.entries[1].normalColor, clLime);
  changes_.clear();
  editfolderData->SetText(folder_);
  EXPECT_EQ(changes_.size(), 1U);
  EXPECT_EQ(editfolderData->Color(), clLime);
}

TEST_F(PathInputTest, TheTwoHundredAndFirstRegistrationFails) {
  // One more edit than the capacity of 200.
  std::vector<TEdit*> fields(PathInputT::kCapacity + 1);
  for (TEdit*& field : fields) field = &Make<TEdit>(*form_);
  for (int i = 0; i < PathInputT::kCapacity; ++i) {
    RegisterPathEdit(registry_, ControlSlot(&fields[static_cast<std::size_t>(i)]),
                     PathEditKind::Folder);
  }
  ASSERT_EQ(registry_.count, 200);
  RegisterPathEdit(registry_, ControlSlot(&fields[0]), PathEditKind::File);  // not new: fine
  try {
    // The 201st new edit throws PathInputsFull and leaves count at 200.
    RegisterPathEdit(registry_, ControlSlot(&fields.back()), PathEditKind::Folder);
    FAIL() << "no error";
  } catch (const PathInputsFull& e) {
    EXPECT_STREQ(e.what(), "The path-edit registry is full: at most 200 edits can be registered.");
  }
  EXPECT_EQ(registry_.count, 200);
}

TEST_F(PathInputTest, ASlotWithoutAnEditRegistersNothing) {
  TEdit* none = nullptr;
  // A slot pointing at a null pointer and an empty slot are both skipped without error.
  RegisterPathEdit(registry_, ControlSlot(&none), PathEditKind::Folder);
  RegisterPathEdit(registry_, ControlSlot(), PathEditKind::Folder);
  EXPECT_EQ(registry_.count, 0);
}

TEST_F(PathInputTest, ADoubleClickBrowsesForAFolder) {
  editfolderData->SetText(folder_ + "/data/nothing/here");
  RegisterPathEdit(registry_, folderSlot_, PathEditKind::Folder);
  ASSERT_EQ(editfolderData->Color(), clSilver);
  changes_.clear();
  dialogs_.answer = folder_;
  // Of folder_/data/nothing/here only data exists, so the dialog starts there with a trailing
  // separator. The chosen folder replaces the text and the edit turns lime.
  editfolderData->DblClick();
  EXPECT_EQ(dialogs_.asked, std::vector<std::string>{"folder at " + folder_ + "/data/"});
  EXPECT_EQ(editfolderData->Text(), folder_);
  EXPECT_EQ(editfolderData->Color(), clLime);
  // The edit's own double-click handler still receives the edit as sender.
  EXPECT_EQ(dblClicks_, std::vector<TObject*>{editfolderData});
  EXPECT_EQ(changes_, std::vector<TObject*>{nullptr}) << "once, from the refresh";
}

TEST_F(PathInputTest, ACancelledDialogChangesNothing) {
  editfolderData->SetText(folder_ + "/missing");
  RegisterPathEdit(registry_, folderSlot_, PathEditKind::Folder);
  changes_.clear();
  dialogs_.answer = std::nullopt;
  // A cancelled dialog leaves text and colour alone and calls no change handler.
  BrowsePathEdit(registry_, *editfolderData);
  EXPECT_EQ(editfolderData->Text(), folder_ + "/missing");
  EXPECT_TRUE(changes_.empty());
  EXPECT_EQ(dblClicks_.size(), 1U) << "the edit's own handler still runs";
}

TEST_F(PathInputTest, FileEntriesAskForAFileWithTheirFilter) {
  editfileSource->SetText("relative/name.txt");
  RegisterPathEdit(registry_, fileSlot_, PathEditKind::File);
  dialogs_.answer = file_;
  BrowsePathEdit(registry_, *editfileSource);
  // The folders of the relative text do not exist, so the file dialog starts at "/" with the
  // any-file filter.
  EXPECT_EQ(dialogs_.asked, std::vector<std::string>{"file at / with Any file (*.*)"});
  EXPECT_EQ(editfileSource->Text(), file_);
  EXPECT_EQ(editfileSource->Color(), clWindow);
}

TEST_F(PathInputTest, AnUnregisteredEditIsNotBrowsed) {
  // The edit is not in the registry, so no dialog is asked for.
  BrowsePathEdit(registry_, *editfolderData);
  EXPECT_TRUE(dialogs_.asked.empty());
}

TEST_F(PathInputTest, SetEditTextQuietSkipsTheChangeHandler) {
  // Returns true when the text changed, and false when the text was already that or the slot is
  // empty. The change handler is held back, then reinstalled.
  EXPECT_TRUE(SetEditTextQuiet(folderSlot_, "abc"));
  EXPECT_EQ(editfolderData->Text(), "abc");
  EXPECT_TRUE(changes_.empty());
  EXPECT_FALSE(SetEditTextQuiet(folderSlot_, "abc"));
  EXPECT_FALSE(SetEditTextQuiet(ControlSlot(), "abc"));
  editfolderData->SetText("typed");
  EXPECT_EQ(changes_.size(), 1U) << "the handler is back";
}

TEST_F(PathInputTest, TheStartUpRegistersTheFolderAndFileEditsOfEveryForm) {
  auto& form = Application().CreateForm<TForm>();
  auto& panel = Make<TPanel>(form);
  auto& folder = Make<TEdit>(form);
  folder.SetName("EditFolderOutput");
  auto& file = Make<TEdit>(panel);  // owned deeper down
  file.SetName("editfileInput");
  auto& plain = Make<TEdit>(form);
  plain.SetName("Edit1");
  // Walks the application's forms and the components they own, panels included, registering edits
  // by name. EditFolderOutput registers as a folder and editfileInput as a file, while Edit1 stays
  // out.
  RegisterNamedPathEdits(registry_);
  ASSERT_EQ(registry_.count, 2);
  const std::int32_t folderEntry = FindPathEdit(registry_, folder);
  const std::int32_t fileEntry = FindPathEdit(registry_, file);
  ASSERT_NE(folderEntry, 0);
  ASSERT_NE(fileEntry, 0);
  EXPECT_EQ(registry_.entries[static_cast<std::size_t>(folderEntry)].kind, PathEditKind::Folder);
  EXPECT_EQ(registry_.entries[static_cast<std::size_t>(fileEntry)].kind, PathEditKind::File);
  // FindPathEdit gives 0 for an edit that is not registered.
  EXPECT_EQ(FindPathEdit(registry_, plain), 0);
  RegisterNamedPathEdits(registry_);
  EXPECT_EQ(registry_.count, 2) << "the same slots again";
  // Resetting first puts the edits' own handlers back while the edits still exist.
  ResetPathInputs(registry_);  // before the form goes
  FreeComponent(&form);
}

}  // namespace
}  // namespace plevorin
