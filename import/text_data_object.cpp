/*
 * Wraps a list of format offers as a clipboard data object. Enumeration walks the offers in list
 * order, and a query or a read looks up the first offer whose format matches the one asked for.
 * Each read calls that offer's read function anew, so a BytesOffer hands out a fresh copy of its
 * bytes on every request.
 */
#include "import/text_data_object.h"

#include <utility>

#include "import/clipboard_capture.h"
#include "import/clipboard_formats.h"

namespace plevorin {
namespace {

class OfferEnumerator final : public FormatEnumerator {
 public:
  explicit OfferEnumerator(const std::vector<DataOffer>& offers) : offers_(offers) {}
  bool Next(FormatEtc& format) override {
    if (next_ >= offers_.size()) return false;
    // Reset first so that every field except the format keeps its default value.
    format = FormatEtc{};
    format.cfFormat = offers_[next_++].format;
    return true;
  }

 private:
  // A reference into the owning data object's list, so an enumerator must not be used once that
  // object is gone.
  const std::vector<DataOffer>& offers_;
  std::size_t next_ = 0;
};

class OfferedDataObject final : public ClipboardDataObject {
 public:
  explicit OfferedDataObject(std::vector<DataOffer> offers) : offers_(std::move(offers)) {}

  std::unique_ptr<FormatEnumerator> EnumFormatEtc() override {
    return std::make_unique<OfferEnumerator>(offers_);
  }
  bool QueryGetData(const FormatEtc& format) override { return Find(format) != nullptr; }
  std::optional<std::string> GetData(const FormatEtc& format) override {
    const DataOffer* offer = Find(format);
    if (offer == nullptr) return std::nullopt;
    return offer->read();
  }

 private:
  const DataOffer* Find(const FormatEtc& format) const {
    for (const DataOffer& offer : offers_) {
      // When two offers share a format, the earlier one is the one queried and read.
      if (offer.format == format.cfFormat) return &offer;
    }
    return nullptr;
  }

  std::vector<DataOffer> offers_;
};

}  // namespace

DataOffer BytesOffer(std::uint32_t format, std::string bytes) {
  return {format, [bytes = std::move(bytes)]() -> std::optional<std::string> { return bytes; }};
}

std::unique_ptr<ClipboardDataObject> MakeOfferedDataObject(std::vector<DataOffer> offers) {
  return std::make_unique<OfferedDataObject>(std::move(offers));
}

std::unique_ptr<ClipboardDataObject> MakeTextDataObject(std::optional<std::string> plainText,
                                                        std::optional<std::string> html) {
  std::vector<DataOffer> offers;
  if (plainText) offers.push_back(BytesOffer(CF_TEXT, std::move(*plainText)));
  if (html)
    offers.push_back(BytesOffer(RegisterClipboardFormat(kHtmlFormatName), std::move(*html)));
  return MakeOfferedDataObject(std::move(offers));
}

}  // namespace plevorin
