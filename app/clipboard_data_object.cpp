/*
 * Snapshots the system clipboard as an import data object: null when no format is listed;
 * otherwise plain text as CF_TEXT, then HTML under the registered HTML name, both read now, then
 * every other listed format under its own registered name, read later by a callback.
 */
#include "app/clipboard_data_object.h"

#include <string_view>
#include <utility>
#include <vector>

#include "import/clipboard_capture.h"
#include "import/clipboard_formats.h"
#include "import/text_data_object.h"
#include "platform/clipboard.h"

namespace plevorin {
namespace {

bool IsPlainText(std::string_view mimeType) {
  return mimeType.starts_with("text/plain");
}

}  // namespace

std::unique_ptr<ClipboardDataObject> GetClipboardDataObject() {
  const std::vector<std::string> formats = ClipboardFormats();
  if (formats.empty()) return nullptr;
  std::vector<DataOffer> offers;
  if (std::optional<std::string> text = ClipboardText()) {
    offers.push_back(BytesOffer(CF_TEXT, std::move(*text)));
  }
  if (std::optional<std::string> html = ClipboardHtml()) {
    offers.push_back(BytesOffer(RegisterClipboardFormat(kHtmlFormatName), std::move(*html)));
  }
  // A format that the capture never takes is read only when asked for.
  for (const std::string& f : formats) {
    // The prefix match also drops plain-text variants that carry parameters.
    if (IsPlainText(f) || f == "text/html") continue;
    offers.push_back({RegisterClipboardFormat(f), [f] { return ClipboardData(f); }});
  }
  return MakeOfferedDataObject(std::move(offers));
}

}  // namespace plevorin
