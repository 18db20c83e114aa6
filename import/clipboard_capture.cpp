#include "import/clipboard_capture.h"

#include "import/clipboard_formats.h"

namespace plevorin {

std::vector<std::string> SplitClipboardLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

void ReadClipboardFormat(ClipboardDataObject& data, const FormatEtc& format,
                         std::vector<std::string>& lines) {
  if (!data.QueryGetData(format)) return;
  const std::optional<std::string> bytes = data.GetData(format);
  if (!bytes) return;
  const std::string_view text(*bytes);
  lines = SplitClipboardLines(text.substr(0, text.find('\0')));
}

void CaptureClipboardText(ClipboardDataObject* data, std::vector<std::string>& lines) {
  if (data == nullptr) return;
  const std::unique_ptr<FormatEnumerator> formats = data->EnumFormatEtc();
  if (!formats) return;
  FormatEtc format;
  while (formats->Next(format)) {
    if (format.cfFormat == CF_TEXT) ReadClipboardFormat(*data, format, lines);
    if (ClipboardFormatName(format.cfFormat, false) == kHtmlFormatName) {
      ReadClipboardFormat(*data, format, lines);
    }
  }
}

}  // namespace plevorin
