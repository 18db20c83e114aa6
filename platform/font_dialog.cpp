/*
 * Execute opens QFontDialog with font_ and builds the result in a working copy. font_ changes only
 * when the person accepts, through one assignment at the end.
 */
#include "platform/font_dialog.h"

#include <QApplication>
#include <QFontDialog>

#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"

namespace plevorin {

TFontDialog::TFontDialog(TComponent* owner) : TComponent(owner) {}

bool TFontDialog::Execute() {
  bool chosen = false;
  const QFont picked = QFontDialog::getFont(&chosen, ToQFont(font_), QApplication::activeWindow());
  if (!chosen) return false;
  TFont font = font_;
  font.SetName(FromQt(picked.family()));
  // A pixel size from the dialog is used when present; otherwise points are rounded, so 10.5
  // becomes 11.
  if (picked.pixelSize() > 0) {
    font.SetHeight(-picked.pixelSize());
  } else {
    font.SetSize(static_cast<int>(picked.pointSizeF() + 0.5));
  }
  // The style is rebuilt from nothing, so a flag cleared in the dialog is cleared here too.
  TFontStyles style;
  if (picked.bold()) style = style | TFontStyle::fsBold;
  if (picked.italic()) style = style | TFontStyle::fsItalic;
  if (picked.underline()) style = style | TFontStyle::fsUnderline;
  if (picked.strikeOut()) style = style | TFontStyle::fsStrikeOut;
  font.SetStyle(style);
  font_ = font;
  return true;
}

}  // namespace plevorin
