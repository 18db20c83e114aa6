/*
 * Opens the URL by looking up the desktop file that handles "text/html", reading its Exec, Name
 * and Icon entries into a DesktopApp, and starting the command BrowserCommand builds from it and
 * the URL as a detached process.
 */
#include "lib/support/url_launcher.h"

#include <stdexcept>

#include "lib/support/browser_command.h"
#include "lib/support/desktop_entry.h"
#include "lib/support/process_start.h"
#include "lib/support/xdg_default_app.h"

namespace plevorin {

void UrlLauncher::Open() const {
  const auto desktopFile = DefaultApplicationFor("text/html", XdgDirs::FromEnvironment());
  if (!desktopFile) return;
  const auto exec = ReadDesktopEntryKey(*desktopFile, "Desktop Entry", "Exec");
  if (!exec || exec->empty()) return;
  DesktopApp app;
  app.exec = *exec;
  app.name = ReadDesktopEntryKey(*desktopFile, "Desktop Entry", "Name").value_or("");
  app.icon = ReadDesktopEntryKey(*desktopFile, "Desktop Entry", "Icon").value_or("");
  app.file = desktopFile->string();
  if (!StartDetached(BrowserCommand(app, url_))) {
    throw std::runtime_error("Couldn't launch default browser");
  }
}

}  // namespace plevorin
