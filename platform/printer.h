// A print job: pages drawn through the canvas onto the printer the person chooses in the window
// system's print dialog, or into a PDF file, which needs no printer. Page coordinates are pixels
// at 96 per inch, as on the screen, so fonts and sizes mean the same on paper.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace plevorin {

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The document's name in the print queue and the PDF file's title.
  void SetTitle(std::string_view title);
  // Prints into this PDF file instead of a printer; "" prints to the printer again.
  void SetOutputFileName(std::string_view path);
  [[nodiscard]] std::string OutputFileName() const;

  // The window system's print dialog (modal), in which the person may choose a printer or a
  // file; false when cancelled.
  bool ExecuteDialog();

  // Starts the document with its first page; false, with the reason in `error`, when the printer
  // or the file cannot be opened.
  bool BeginDoc(std::string& error);
  // The current page's canvas, between BeginDoc and EndDoc.
  [[nodiscard]] TCanvas& Canvas();
  // The printable area of a page, in pixels at 96 per inch.
  [[nodiscard]] int PageWidth() const;
  [[nodiscard]] int PageHeight() const;
  void NewPage();
  // Finishes the document; false, with the reason in `error`, when it could not be completed.
  bool EndDoc(std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plevorin
