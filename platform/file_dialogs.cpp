/*
 * FileDialogs returns the application's override runner when one is set. Otherwise it returns a
 * function-local static runner that opens Qt's modal dialogs over the active window. Both dialogs
 * turn Qt's empty result for a cancel into nullopt.
 */
#include "platform/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/application.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

// Filters name files the classic way, where "*.*" matches every name; here it would match
// only names with a dot.
QString QtFilter(std::string_view filter) {
  QString q = ToQt(filter);
  // Example: "Any file (*.*)" becomes "Any file (*)".
  q.replace(QStringLiteral("*.*"), QStringLiteral("*"));
  return q;
}

std::optional<std::string> Chosen(const QString& path) {
  // An empty path is read as cancel.
  if (path.isEmpty()) return std::nullopt;
  return FromQt(path);
}

class SystemFileDialogs : public FileDialogRunner {
 public:
  std::optional<std::string> ChooseFolder(std::string_view startFolder) override {
    return Chosen(QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString(),
                                                    ToQt(startFolder)));
  }
  std::optional<std::string> ChooseFile(std::string_view startFolder,
                                        std::string_view filter) override {
    return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                               ToQt(startFolder), QtFilter(filter)));
  }
};

}  // namespace

FileDialogRunner& FileDialogs() {
  if (FileDialogRunner* runner = Application().FileDialogsOverride(); runner != nullptr) {
    return *runner;
  }
  // Constructed on first use only.
  static SystemFileDialogs system;
  return system;
}

}  // namespace plevorin
