/*
 * Hides a QPrinter, the QPainter on it and a canvas over that painter behind Impl. The expected
 * order is: title and file, optionally the dialog, then BeginDoc. After that, draw through Canvas
 * with NewPage between pages, and finish with EndDoc. BeginDoc fixes the resolution at 96 pixels
 * per inch, the same basis PageWidth and PageHeight measure with.
 */
#include "platform/printer.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

constexpr int kPixelsPerInch = 96;

// Why a PDF file could not be opened, as far as its folder tells.
std::string FileProblem(const QString& file) {
  // The checks run in order: missing folder, path is a folder, then write permission on the folder
  // or existing file. Anything else gets the generic reason.
  const QFileInfo info(file);
  const QFileInfo folder(info.absolutePath());
  std::string reason = "it cannot be opened for writing";
  if (!folder.isDir()) {
    reason = "its folder does not exist";
  } else if (info.isDir()) {
    reason = "it is a folder";
  } else if (!folder.isWritable() || (info.exists() && !info.isWritable())) {
    reason = "permission denied";
  }
  return "cannot write '" + FromQt(file) + "': " + reason;
}

}  // namespace

struct TPrinter::Impl {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  std::unique_ptr<TCanvas> canvas;
};

TPrinter::TPrinter() : impl_(std::make_unique<Impl>()) {}

// The canvas is built on the painter, so it goes first. The painter is ended here if EndDoc never
// ran.
TPrinter::~TPrinter() {
  impl_->canvas.reset();
  if (impl_->painter.isActive()) impl_->painter.end();
}

void TPrinter::SetTitle(std::string_view title) {
  impl_->printer.setDocName(ToQt(title));
}

void TPrinter::SetOutputFileName(std::string_view path) {
  impl_->printer.setOutputFileName(ToQt(path));
  // Only a non-empty path switches the format to PDF explicitly.
  if (!path.empty()) impl_->printer.setOutputFormat(QPrinter::PdfFormat);
}

std::string TPrinter::OutputFileName() const {
  return FromQt(impl_->printer.outputFileName());
}

bool TPrinter::ExecuteDialog() {
  QPrintDialog dialog(&impl_->printer, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

bool TPrinter::BeginDoc(std::string& error) {
  // Our own pixels: the page is measured and drawn at the screen's resolution.
  impl_->printer.setResolution(kPixelsPerInch);
  if (!impl_->painter.begin(&impl_->printer)) {
    const QString file = impl_->printer.outputFileName();
    // Without a file name the printer itself failed; with one, FileProblem tries to say why.
    error = file.isEmpty() ? "the printer could not be opened" : FileProblem(file);
    return false;
  }
  // Canvas dereferences this, so it is usable only after a successful BeginDoc and before EndDoc.
  impl_->canvas = CanvasOnPainter(impl_->painter);
  return true;
}

TCanvas& TPrinter::Canvas() {
  return *impl_->canvas;
}

int TPrinter::PageWidth() const {
  // The paint rectangle at 96 per inch: a printable width of 8 inches gives 768.
  return impl_->printer.pageLayout().paintRectPixels(kPixelsPerInch).width();
}

int TPrinter::PageHeight() const {
  return impl_->printer.pageLayout().paintRectPixels(kPixelsPerInch).height();
}

void TPrinter::NewPage() {
  impl_->printer.newPage();
}

bool TPrinter::EndDoc(std::string& error) {
  // The canvas over the painter must go before the painter ends.
  impl_->canvas.reset();
  if (!impl_->painter.end()) {
    error = "the document could not be completed";
    return false;
  }
  // The painter can end successfully while the printer still ends in its error state.
  if (impl_->printer.printerState() == QPrinter::Error) {
    error = "the printer reported an error";
    return false;
  }
  return true;
}

}  // namespace plevorin
