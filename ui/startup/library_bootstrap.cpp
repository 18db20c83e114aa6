/*
 * Runs the library's start-up steps for a main form in a fixed order and finally chains a destroy
 * hook that empties the two record tables before running the form's earlier OnDestroy handler.
 */
#include "ui/startup/library_bootstrap.h"

#include <vector>

#include "lib/superar/catalogue.h"
#include "lib/superar/settings_text.h"
#include "lib/superar/table_core.h"
#include "lib/text/command_line.h"
#include "lib/text/replace.h"
#include "platform/form.h"
#include "ui/forms/double_buffer.h"
#include "ui/forms/enabled_look.h"
#include "ui/forms/form_placement.h"
#include "ui/gauge/window_gauge_host.h"
#include "ui/pathedit/path_input.h"
#include "ui/startup/program_objects.h"

namespace plevorin {
namespace {

void ReadArguments(std::span<const std::string> arguments) {
  ArrayOfFiles& table = ArgumentTable();
  ResetTable(table, 0);
  // The arguments are joined and cut again; index 0, the program path, is skipped, so a cut of
  // three strings reads two settings lines.
  const std::vector<std::string> cut = SplitCommandLine(JoinCommandLine(arguments));
  for (std::size_t i = 1; i < cut.size(); ++i) ReadSettingsText(table, cut[i]);
}

void InstallDestroyHook(TForm& form) {
  // The previous handler is moved into the new one and called last, and only when it was set.
  form.OnDestroy = [saved = std::move(form.OnDestroy)](TObject* sender) {
    ClearTable(MainTable());
    ClearTable(ArgumentTable());
    if (saved) saved(sender);
  };
}

}  // namespace

void BootstrapLibrary(TForm& form, std::span<const std::string> arguments) {
  PrepareFirstForm(false);
  ColorFirstFormControls();
  ReadArguments(arguments);
  PathInputT& registry = PathInputs();
  ResetPathInputs(registry);
  RegisterNamedPathEdits(registry);
  ProgramGauge().GaugeInit(100);
  ReplaceInit(ProgramReplace());
  DoubleBufferAllForms();
  // Installed last, so the hook wraps whatever OnDestroy handler the form has at that point.
  InstallDestroyHook(form);
}

}  // namespace plevorin
