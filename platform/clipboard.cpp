/*
 * Reads the system clipboard through Qt's application clipboard, fetching the current data on
 * every call. Without an application object each function returns an empty list or nullopt. A
 * format not on offer also gives nullopt; ClipboardData copies the bytes unchanged, while text and
 * markup are converted from Qt strings.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

const QMimeData* CurrentMimeData() {
  // QGuiApplication::clipboard needs an application instance, so its absence is checked first.
  if (QGuiApplication::instance() == nullptr) return nullptr;
  return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

}  // namespace

std::vector<std::string> ClipboardFormats() {
  std::vector<std::string> formats;
  const QMimeData* mime = CurrentMimeData();
  if (mime == nullptr) return formats;
  for (const QString& f : mime->formats()) formats.push_back(FromQt(f));
  return formats;
}

std::optional<std::string> ClipboardData(std::string_view format) {
  const QMimeData* mime = CurrentMimeData();
  const QString mimeType = ToQt(format);
  if (mime == nullptr || !mime->hasFormat(mimeType)) return std::nullopt;
  const QByteArray data = mime->data(mimeType);
  // The size is passed explicitly, so bytes after an embedded zero are kept.
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

std::optional<std::string> ClipboardText() {
  const QMimeData* mime = CurrentMimeData();
  if (mime == nullptr || !mime->hasText()) return std::nullopt;
  return FromQt(mime->text());
}

std::optional<std::string> ClipboardHtml() {
  const QMimeData* mime = CurrentMimeData();
  if (mime == nullptr || !mime->hasHtml()) return std::nullopt;
  return FromQt(mime->html());
}

}  // namespace plevorin
