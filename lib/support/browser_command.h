// The arguments that open an address with a desktop application: its Exec line with the
// document argument cut off and the address appended.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plevorin {

struct DesktopApp {
  std::string exec;  // the Exec value, string escapes resolved
  std::string name;  // for %c
  std::string icon;  // for %i
  std::string file;  // the desktop file, for %k
};

// The first argument holding a file or address code (%f %F %u %U) is cut just before the
// code: what precedes it in that argument stays, the code and every later argument go. Then
// the address follows, split at its spaces, as a command line would pass an unquoted address.
// In the arguments kept, %% becomes %, %c the name, %k the file, %i "--icon" and the icon (or
// nothing), and the other codes vanish. Empty when the Exec line holds no program.
[[nodiscard]] std::vector<std::string> BrowserCommand(const DesktopApp& app,
                                                      std::string_view address);

}  // namespace plevorin
