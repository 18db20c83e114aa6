/*
 * Runs the process's single application on a QApplication. The constructor records the arguments,
 * builds the window system's side and registers itself for Application(). Run shows the main form
 * and loops on HandleMessage until Terminate sets the flag and posts an event to wake the wait.
 * Forms that ask to be freed are queued by ReleaseLater and freed after each round of messages or
 * by a zero-time timer; FormDestroyed drops a form from the queue and clears the main form.
 */
#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

// The one application of the process, as the window system itself has one.
TApplication* g_application = nullptr;

}  // namespace

struct TApplication::Impl {
  Impl(int& argc, char** argv) : qt(argc, argv) {}
  QApplication qt;
  std::vector<TForm*> released;
};

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr) {
  if (g_application != nullptr) throw std::logic_error("a second application was created");
  // Taken before the window system removes the options it knows.
  for (int i = 0; i < argc; ++i) arguments_.emplace_back(argv[i] != nullptr ? argv[i] : "");
  impl_ = std::make_unique<Impl>(argc, argv);
  // Closing the last window does not end the loop; only Terminate does.
  QApplication::setQuitOnLastWindowClosed(false);
  g_application = this;
}

TApplication::~TApplication() {
  // Forms go first, while the window system is still there.
  while (ComponentCount() > 0) FreeComponent(Components(ComponentCount() - 1));
  impl_.reset();
  g_application = nullptr;
}

void TApplication::Run() {
  if (mainForm_ != nullptr) mainForm_->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::Terminate() {
  terminated_ = true;
  // The posted event wakes the WaitForMoreEvents wait in HandleMessage, so Run sees the flag.
  QCoreApplication::postEvent(&impl_->qt, new QEvent(QEvent::User));
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // processEvents alone does not run deferred deletions, so they are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FreeReleased();
}

void TApplication::HandleMessage() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  FreeReleased();
}

void TApplication::SetHintHidePause(int ms) { hintHidePause_ = ms; }

void TApplication::ShowException(const std::exception& error) {
  if (OnException) {
    OnException(error);
    return;
  }
  std::cerr << error.what() << '\n';
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), ToQt(error.what()));
  }
}

void TApplication::ReleaseLater(TForm* form) {
  // A form is queued once however often it asks.
  if (std::find(impl_->released.begin(), impl_->released.end(), form) == impl_->released.end()) {
    impl_->released.push_back(form);
  }
  QTimer::singleShot(0, &impl_->qt, [this] { FreeReleased(); });
}

void TApplication::FormDestroyed(TForm* form) {
  auto& list = impl_->released;
  list.erase(std::remove(list.begin(), list.end(), form), list.end());
  if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::FreeReleased() {
  while (!impl_->released.empty()) {
    TForm* form = impl_->released.back();
    // Popped before the free, so FormDestroyed running during it finds the form already gone.
    impl_->released.pop_back();
    FreeComponent(form);
  }
}

TApplication& Application() {
  if (g_application == nullptr) throw std::logic_error("no application has been created");
  return *g_application;
}

}  // namespace plevorin
