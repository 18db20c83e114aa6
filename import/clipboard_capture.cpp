/*
 * Reads the clipboard's plain text or HTML format into the line list by walking the formats the
 * data object offers.
 */
#include "import/clipboard_capture.h"

#include "import/clipboard_formats.h"
#include "lib/text/lines.h"

namespace plevorin {

void ReadClipboardFormat(ClipboardDataObject& data, const FormatEtc& format,
                         std::vector<std::string>& lines) {
  if (!data.QueryGetData(format)) return;
  const std::optional<std::string> bytes = data.GetData(format);
  if (!bytes) return;
  const std::string_view text(*bytes);
  // Without a zero byte, find gives npos and the whole block is split.
  lines = SplitLines(text.substr(0, text.find('\0')));
}

void CaptureClipboardText(ClipboardDataObject* data, std::vector<std::string>& lines) {
  if (data == nullptr) return;
  const std::unique_ptr<FormatEnumerator> formats = data->EnumFormatEtc();
  if (!formats) return;
  FormatEtc format;
  // Both checks run for every format and each read replaces the list, so the last matching format
  // listed wins.
  while (formats->Next(format)) {
    if (format.cfFormat == CF_TEXT) ReadClipboardFormat(*data, format, lines);
    if (ClipboardFormatName(format.cfFormat, false) == kHtmlFormatName) {
      ReadClipboardFormat(*data, format, lines);
    }
  }
}

}  // namespace plevorin
