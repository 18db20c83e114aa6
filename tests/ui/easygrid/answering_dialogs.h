// Dialog answers for the grid's menu commands, given by the test instead of a person.
#pragma once

#include <optional>
#include <string>

#include "platform/font.h"
#include "platform/font_dialog.h"
#include "platform/html_export_dialog.h"
#include "platform/printer.h"
#include "ui/easygrid/easy_grid.h"
#include "ui/easygrid/grid_dialogs.h"

namespace plevorin {

class AnsweringDialogs : public GridDialogs {
 public:
  // Nothing: the person cancels.
  std::optional<THtmlExportSettings> htmlAnswer;
  std::optional<std::string> pdfAnswer;
  std::optional<TFont> fontAnswer;
  // The binder whose FontDialog must hold the open font dialog.
  const TEasyGrid* binder = nullptr;
  // What the dialogs were opened with.
  THtmlExportSettings htmlProposal;
  std::string fontShown;
  bool fontDialogHeld = false;
  int asked = 0;

  bool AskHtmlExport(THtmlExportSettings& settings) override {
    ++asked;
    htmlProposal = settings;
    if (!htmlAnswer) return false;
    settings = *htmlAnswer;
    return true;
  }
  bool AskPrint(TPrinter& printer) override {
    ++asked;
    if (!pdfAnswer) return false;
    printer.SetOutputFileName(*pdfAnswer);
    return true;
  }
  bool AskFont(TFontDialog& dialog) override {
    ++asked;
    fontShown = dialog.Font().Name();
    fontDialogHeld = binder != nullptr && binder->FontDialog == &dialog;
    if (!fontAnswer) return false;
    dialog.Font() = *fontAnswer;
    return true;
  }
};

}  // namespace plevorin
