#include "import/text_data_object.h"

#include <utility>
#include <vector>

#include "import/clipboard_capture.h"
#include "import/clipboard_formats.h"

namespace plevorin {
namespace {

struct Offer {
  std::uint32_t format;
  std::string bytes;
};

class OfferEnumerator final : public FormatEnumerator {
 public:
  explicit OfferEnumerator(const std::vector<Offer>& offers) : offers_(offers) {}
  bool Next(FormatEtc& format) override {
    if (next_ >= offers_.size()) return false;
    format = FormatEtc{};
    format.cfFormat = offers_[next_++].format;
    return true;
  }

 private:
  const std::vector<Offer>& offers_;
  std::size_t next_ = 0;
};

class TextDataObject final : public ClipboardDataObject {
 public:
  explicit TextDataObject(std::vector<Offer> offers) : offers_(std::move(offers)) {}

  std::unique_ptr<FormatEnumerator> EnumFormatEtc() override {
    return std::make_unique<OfferEnumerator>(offers_);
  }
  bool QueryGetData(const FormatEtc& format) override { return Find(format) != nullptr; }
  std::optional<std::string> GetData(const FormatEtc& format) override {
    const Offer* offer = Find(format);
    if (offer == nullptr) return std::nullopt;
    return offer->bytes;
  }

 private:
  const Offer* Find(const FormatEtc& format) const {
    for (const Offer& offer : offers_) {
      if (offer.format == format.cfFormat) return &offer;
    }
    return nullptr;
  }

  std::vector<Offer> offers_;
};

}  // namespace

std::unique_ptr<ClipboardDataObject> MakeTextDataObject(std::optional<std::string> plainText,
                                                        std::optional<std::string> html) {
  std::vector<Offer> offers;
  if (plainText) offers.push_back({CF_TEXT, std::move(*plainText)});
  if (html) offers.push_back({RegisterClipboardFormat(kHtmlFormatName), std::move(*html)});
  return std::make_unique<TextDataObject>(std::move(offers));
}

}  // namespace plevorin
