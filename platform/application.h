// The application object: it owns the forms, runs the message loop, and holds the screen, the
// keyboard state and the file dialogs that tests may override. One exists at a time, made by
// the program's main function (or a test main) before any control.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/screen.h"
#include "platform/shift_state.h"

namespace plevorin {

class FileDialogRunner;
class TForm;

class TApplication : public TComponent {
 public:
  // `argc` must outlive the application.
  TApplication(int& argc, char** argv);
  // Frees the forms, then the window system's side.
  ~TApplication() override;

  // Creates a form owned by the application and fires its OnCreate; the first form made is
  // the main form.
  template <class T, class... Args>
  T& CreateForm(Args&&... args) {
    T& form = Make<T>(*this, std::forward<Args>(args)...);
    if (mainForm_ == nullptr) mainForm_ = &form;
    form.AfterConstruction();
    return form;
  }
  [[nodiscard]] TForm* MainForm() const { return mainForm_; }

  // Shows the main form and handles messages until Terminate.
  void Run();
  void Terminate();
  [[nodiscard]] bool Terminated() const { return terminated_; }
  // Handles every pending message and returns.
  void ProcessMessages();
  // Waits for at least one message and handles what is pending.
  void HandleMessage();

  // The program's arguments as main received them, the program path first.
  [[nodiscard]] const std::vector<std::string>& Arguments() const { return arguments_; }

  [[nodiscard]] int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int ms);

  [[nodiscard]] TScreen& Screen() { return screen_; }
  [[nodiscard]] std::optional<TShiftState> KeyboardOverride() const { return keyboard_; }
  void SetKeyboardOverride(std::optional<TShiftState> state) { keyboard_ = state; }
  // Dialogs that answer in place of the window system's (not owned); null restores those.
  [[nodiscard]] FileDialogRunner* FileDialogsOverride() const { return fileDialogs_; }
  void SetFileDialogsOverride(FileDialogRunner* runner) { fileDialogs_ = runner; }

  // The standard error box: the message of an exception that an event handler let out. With
  // OnException assigned, it goes there instead.
  void ShowException(const std::exception& error);
  std::function<void(const std::exception& error)> OnException;

  // Window-layer bookkeeping of forms that asked to be freed.
  void ReleaseLater(TForm* form);
  void FormDestroyed(TForm* form);

 private:
  struct Impl;
  void FreeReleased();

  std::unique_ptr<Impl> impl_;
  TForm* mainForm_ = nullptr;
  std::vector<std::string> arguments_;
  bool terminated_ = false;
  int hintHidePause_ = 2500;
  TScreen screen_;
  std::optional<TShiftState> keyboard_;
  FileDialogRunner* fileDialogs_ = nullptr;
};

// The application made by main; calling it before one exists is a programming error and
// throws std::logic_error.
[[nodiscard]] TApplication& Application();

}  // namespace plevorin
