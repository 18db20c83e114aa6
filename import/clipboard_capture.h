// Reading what the user copied into the program-wide clipboard line list: the plain text
// (format 1) or the registered format "HTML Format", whichever the data object lists later.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/clipboard_data_object.h"

namespace plevorin {

inline constexpr std::string_view kHtmlFormatName = "HTML Format";

// Walks the offered formats in order and reads format 1 and the format named exactly
// "HTML Format"; each read replaces the whole list, so the later one wins. A null data object,
// a failed enumeration or no suitable format leaves the list as it was.
void CaptureClipboardText(ClipboardDataObject* data, std::vector<std::string>& lines);

// Reads one format into the list when the object can deliver it: the bytes up to the first
// zero byte, split at CR, LF or CR LF, the breaks dropped. Bytes are kept as they are.
void ReadClipboardFormat(ClipboardDataObject& data, const FormatEtc& format,
                         std::vector<std::string>& lines);

}  // namespace plevorin
