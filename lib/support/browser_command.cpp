#include "lib/support/browser_command.h"

#include "lib/support/desktop_entry.h"

namespace plevorin {
namespace {

bool IsDocumentCode(char c) { return c == 'f' || c == 'F' || c == 'u' || c == 'U'; }

// Position of the first document field code in the argument; npos when none.
std::size_t DocumentCode(std::string_view arg) {
  for (std::size_t i = 0; i + 1 < arg.size(); ++i) {
    if (arg[i] != '%') continue;
    if (IsDocumentCode(arg[i + 1])) return i;
    ++i;  // skip the code (or the second % of %%)
  }
  return std::string_view::npos;
}

// Expands the remaining field codes of one argument into zero, one or two arguments.
void Expand(const std::string& arg, const DesktopApp& app, std::vector<std::string>& out) {
  if (arg == "%i") {
    if (!app.icon.empty()) {
      out.emplace_back("--icon");
      out.push_back(app.icon);
    }
    return;
  }
  std::string expanded;
  bool onlyCodes = true;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (arg[i] != '%' || i + 1 == arg.size()) {
      expanded += arg[i];
      onlyCodes = false;
      continue;
    }
    const char code = arg[++i];
    if (code == '%') {
      expanded += '%';
      onlyCodes = false;
    } else if (code == 'c') {
      expanded += app.name;
      onlyCodes = false;
    } else if (code == 'k') {
      expanded += app.file;
      onlyCodes = false;
    }
  }
  // An argument made of codes that expand to nothing is dropped, not passed empty.
  if (!onlyCodes || !expanded.empty()) out.push_back(std::move(expanded));
}

}  // namespace

std::vector<std::string> BrowserCommand(const DesktopApp& app, std::string_view address) {
  std::vector<std::string> kept;
  for (const std::string& arg : SplitExecLine(app.exec)) {
    const std::size_t code = DocumentCode(arg);
    if (code == std::string_view::npos) {
      kept.push_back(arg);
      continue;
    }
    if (code > 0) kept.push_back(arg.substr(0, code));
    break;
  }
  std::vector<std::string> command;
  for (const std::string& arg : kept) Expand(arg, app, command);
  if (command.empty()) return command;
  std::size_t start = 0;
  while (start < address.size()) {
    std::size_t end = address.find(' ', start);
    if (end == std::string_view::npos) end = address.size();
    if (end > start) command.emplace_back(address.substr(start, end - start));
    start = end + 1;
  }
  return command;
}

}  // namespace plevorin
