// A data object made of texts in memory, offered to the capture in place of the clipboard: what
// a drop onto the window hands over, and what tests and benchmarks paste.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "import/clipboard_data_object.h"

namespace plevorin {

// Offers `plainText` as format 1 and `html` as the registered "HTML Format", each when given,
// plain text first so that a capture ends with the HTML.
[[nodiscard]] std::unique_ptr<ClipboardDataObject> MakeTextDataObject(
    std::optional<std::string> plainText, std::optional<std::string> html);

}  // namespace plevorin
