// UrlLauncher: opens an address in the desktop's default web browser, the application that
// handles "text/html", started directly with the address in place of its document argument.
#pragma once

#include <string>
#include <string_view>

#include "lib/support/url_show_command.h"

namespace plevorin {

class UrlLauncher {
 public:
  [[nodiscard]] const std::string& Url() const { return url_; }
  void SetUrl(std::string_view url) { url_ = url; }
  // Kept for callers that set it; the desktop's browsers choose their own window state.
  [[nodiscard]] TUrlShowCmd UrlShowCommand() const { return showCommand_; }
  void SetUrlShowCommand(TUrlShowCmd command) { showCommand_ = command; }

  // Does nothing when no browser is associated or it has no Exec line; throws
  // std::runtime_error("Couldn't launch default browser") when it cannot be started.
  void Open() const;

 private:
  std::string url_;
  TUrlShowCmd showCommand_ = TUrlShowCmd::ssShowDefault;
};

}  // namespace plevorin
