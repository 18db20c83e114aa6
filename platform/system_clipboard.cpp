/*
 * Takes a snapshot of the Qt clipboard when it is asked for and exposes it as a data object for
 * the capture. Plain text and HTML are converted and stored when the snapshot is taken, and they
 * are listed first. Every other MIME target is registered under its own name and read from the
 * live clipboard only when GetData asks for it, so its bytes reflect the clipboard at that moment.
 */
#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <utility>
#include <vector>

#include "import/clipboard_capture.h"
#include "import/clipboard_formats.h"
#include "platform/qt/qt_text.h"

namespace plevorin {
namespace {

// bytes holds content taken during the snapshot. When it is empty, mimeType names the target to
// read later.
struct Offer {
  std::uint32_t format;
  std::optional<std::string> bytes;
  // A target that the capture never takes is read only when asked for.
  QString mimeType;
};

std::optional<std::string> ReadNow(const QString& mimeType) {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  // Gives nullopt when the clipboard has no data or no longer offers this target.
  if (mime == nullptr || !mime->hasFormat(mimeType)) return std::nullopt;
  const QByteArray data = mime->data(mimeType);
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// Yields each format once, in list order, with every other FormatEtc field reset to its default.
class ListEnumerator : public FormatEnumerator {
 public:
  explicit ListEnumerator(std::vector<std::uint32_t> formats) : formats_(std::move(formats)) {}
  bool Next(FormatEtc& format) override {
    if (next_ >= formats_.size()) return false;
    format = FormatEtc{};
    format.cfFormat = formats_[next_++];
    return true;
  }

 private:
  std::vector<std::uint32_t> formats_;
  std::size_t next_ = 0;
};

class SnapshotDataObject : public ClipboardDataObject {
 public:
  explicit SnapshotDataObject(std::vector<Offer> offers) : offers_(std::move(offers)) {}

  std::unique_ptr<FormatEnumerator> EnumFormatEtc() override {
    std::vector<std::uint32_t> formats;
    for (const Offer& o : offers_) formats.push_back(o.format);
    return std::make_unique<ListEnumerator>(std::move(formats));
  }
  bool QueryGetData(const FormatEtc& format) override { return Find(format) != nullptr; }
  // Snapshot bytes are returned as stored, and deferred offers read the clipboard at this point.
  std::optional<std::string> GetData(const FormatEtc& format) override {
    const Offer* o = Find(format);
    if (o == nullptr) return std::nullopt;
    return o->bytes ? o->bytes : ReadNow(o->mimeType);
  }

 private:
  // Matches only on the format id, and the first matching offer wins.
  const Offer* Find(const FormatEtc& format) const {
    for (const Offer& o : offers_) {
      if (o.format == format.cfFormat) return &o;
    }
    return nullptr;
  }

  std::vector<Offer> offers_;
};

// A prefix test, so "text/plain;charset=utf-8" and similar variants count as plain text.
bool IsPlainText(const QString& mime) { return mime.startsWith(QStringLiteral("text/plain")); }

}  // namespace

std::unique_ptr<ClipboardDataObject> GetClipboardDataObject() {
  // There is no clipboard to read without a running Qt application.
  if (QGuiApplication::instance() == nullptr) return nullptr;
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  if (mime == nullptr) return nullptr;
  std::vector<Offer> offers;
  const QStringList formats = mime->formats();
  if (mime->hasText()) offers.push_back(Offer{CF_TEXT, FromQt(mime->text()), {}});
  if (mime->hasHtml()) {
    // html() decodes by the byte-order mark or the <meta charset> of the markup.
    offers.push_back(
        Offer{RegisterClipboardFormat(kHtmlFormatName), FromQt(mime->html()), {}});
  }
  for (const QString& f : formats) {
    // These targets are skipped because the text and HTML offers above already cover them.
    if (IsPlainText(f) || f == QStringLiteral("text/html")) continue;
    offers.push_back(Offer{RegisterClipboardFormat(FromQt(f)), std::nullopt, f});
  }
  return std::make_unique<SnapshotDataObject>(std::move(offers));
}

}  // namespace plevorin
