#include "app/clipboard_data_object.h"

#include <utility>
#include <vector>

#include "import/clipboard_capture.h"
#include "import/clipboard_formats.h"
#include "platform/clipboard.h"

namespace plevorin {
namespace {

struct Offer {
  std::uint32_t format;
  std::optional<std::string> bytes;
  // A format that the capture never takes is read only when asked for.
  std::string mimeType;
};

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
  std::optional<std::string> GetData(const FormatEtc& format) override {
    const Offer* o = Find(format);
    if (o == nullptr) return std::nullopt;
    return o->bytes ? o->bytes : ClipboardData(o->mimeType);
  }

 private:
  const Offer* Find(const FormatEtc& format) const {
    for (const Offer& o : offers_) {
      if (o.format == format.cfFormat) return &o;
    }
    return nullptr;
  }

  std::vector<Offer> offers_;
};

bool IsPlainText(std::string_view mimeType) { return mimeType.starts_with("text/plain"); }

}  // namespace

std::unique_ptr<ClipboardDataObject> GetClipboardDataObject() {
  const std::vector<std::string> formats = ClipboardFormats();
  if (formats.empty()) return nullptr;
  std::vector<Offer> offers;
  if (std::optional<std::string> text = ClipboardText()) {
    offers.push_back(Offer{CF_TEXT, std::move(text), {}});
  }
  if (std::optional<std::string> html = ClipboardHtml()) {
    offers.push_back(Offer{RegisterClipboardFormat(kHtmlFormatName), std::move(html), {}});
  }
  for (const std::string& f : formats) {
    if (IsPlainText(f) || f == "text/html") continue;
    offers.push_back(Offer{RegisterClipboardFormat(f), std::nullopt, f});
  }
  return std::make_unique<SnapshotDataObject>(std::move(offers));
}

}  // namespace plevorin
