/*
 * Builds and runs a modal form for the HTML export settings, and copies the fields back into the
 * settings only when the person accepts.
 */
#include "platform/html_export_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/qt_text.h"

namespace plevorin {

bool ExecuteHtmlExportDialog(THtmlExportSettings& settings) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Save grid as Html"));
  // The widgets are made without parents; once the layout on the dialog takes them they belong to
  // the dialog, which deletes them when it leaves scope.
  auto* file = new QLineEdit(ToQt(settings.FileName));
  auto* browse = new QPushButton(QStringLiteral("Browse..."));
  auto* title = new QLineEdit(ToQt(settings.Title));
  auto* header = new QCheckBox(QStringLiteral("Header row"));
  header->setChecked(settings.HeaderRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file, 1);
  fileRow->addWidget(browse);
  auto* form = new QFormLayout(&dialog);
  form->addRow(QStringLiteral("File:"), fileRow);
  form->addRow(QStringLiteral("Title:"), title);
  form->addRow(QString(), header);
  form->addRow(buttons);
  file->setMinimumWidth(360);

  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // OK stays disabled while the file name is empty or only spaces; this is checked once now and
  // again on every edit.
  const auto enableOk = [ok, file] { ok->setEnabled(!file->text().trimmed().isEmpty()); };
  enableOk();
  QObject::connect(file, &QLineEdit::textChanged, &dialog, enableOk);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, file] {
    const QString chosen =
        QFileDialog::getSaveFileName(&dialog, QStringLiteral("Save grid as Html"), file->text(),
                                     QStringLiteral("HTML files (*.html *.htm);;All files (*)"));
    // Cancelling the file chooser returns an empty name, which leaves the typed name as it was.
    if (!chosen.isEmpty()) file->setText(chosen);
  });

  if (dialog.exec() != QDialog::Accepted) return false;
  // The file name loses its surrounding whitespace; the title is kept exactly as typed.
  settings.FileName = FromQt(file->text().trimmed());
  settings.Title = FromQt(title->text());
  settings.HeaderRow = header->isChecked();
  return true;
}

}  // namespace plevorin
