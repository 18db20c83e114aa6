// The dialogs behind the grid's menu commands. The window system's serve by default; a test (or
// a program that drives the grid itself) puts answers of its own in their place through
// TEasyGrid::Dialogs, so that no person has to answer.
#pragma once

namespace plevorin {

class TFontDialog;
class TPrinter;
struct THtmlExportSettings;

class GridDialogs {
 public:
  virtual ~GridDialogs() = default;
  // Where and how to export, starting from a proposal; false when the person cancels.
  virtual bool AskHtmlExport(THtmlExportSettings& settings) = 0;
  // The printer or the PDF file to print to; false when the person cancels.
  virtual bool AskPrint(TPrinter& printer) = 0;
  // The font dialog's Execute.
  virtual bool AskFont(TFontDialog& dialog) = 0;
};

// The window system's dialogs.
[[nodiscard]] GridDialogs& WindowGridDialogs();

}  // namespace plevorin
