/*
 * Converts text between UTF-8 byte strings and Qt's UTF-16 QString, passing explicit lengths so
 * embedded NUL bytes are kept.
 */
#include "platform/qt/qt_text.h"

#include <QByteArray>

namespace plevorin {

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace plevorin
