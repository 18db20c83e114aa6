// Data objects made of the formats a caller offers, in place of the clipboard's own: the
// system clipboard's snapshot, what a drop onto the window hands over, and what tests and
// benchmarks paste.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/clipboard_data_object.h"

namespace plevorin {

// One format on offer; `read` gives its bytes each time they are asked for (nullopt: none).
struct DataOffer {
  std::uint32_t format = 0;
  std::function<std::optional<std::string>()> read;
};

// An offer of bytes known now.
[[nodiscard]] DataOffer BytesOffer(std::uint32_t format, std::string bytes);

// Offers the formats in the given order.
[[nodiscard]] std::unique_ptr<ClipboardDataObject> MakeOfferedDataObject(
    std::vector<DataOffer> offers);

// Offers `plainText` as format 1 and `html` as the registered "HTML Format", each when given,
// plain text first so that a capture ends with the HTML.
[[nodiscard]] std::unique_ptr<ClipboardDataObject> MakeTextDataObject(
    std::optional<std::string> plainText, std::optional<std::string> html);

}  // namespace plevorin
