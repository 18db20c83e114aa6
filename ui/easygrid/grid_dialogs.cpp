/*
 * Supplies the default GridDialogs: a stateless implementation whose three methods forward
 * straight to the window system's HTML export, print and font dialogs, handed out as one shared
 * static instance.
 */
#include "ui/easygrid/grid_dialogs.h"

#include "platform/font_dialog.h"
#include "platform/html_export_dialog.h"
#include "platform/printer.h"

namespace plevorin {
namespace {

class WindowDialogs final : public GridDialogs {
 public:
  bool AskHtmlExport(THtmlExportSettings& settings) override {
    return ExecuteHtmlExportDialog(settings);
  }
  bool AskPrint(TPrinter& printer) override { return printer.ExecuteDialog(); }
  bool AskFont(TFontDialog& dialog) override { return dialog.Execute(); }
};

}  // namespace

GridDialogs& WindowGridDialogs() {
  // Stateless, so one serves every grid.
  static WindowDialogs dialogs;
  return dialogs;
}

}  // namespace plevorin
