// The system clipboard as the window layer offers it: the formats its owner offers, in the
// owner's order, and the data of one of them. Texts come back as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plevorin {

// The MIME types on offer, in the owner's order; empty when there is no application or the
// clipboard holds nothing.
[[nodiscard]] std::vector<std::string> ClipboardFormats();

// The bytes of one format as the owner delivers them; nothing when it is not on offer.
[[nodiscard]] std::optional<std::string> ClipboardData(std::string_view format);

// The plain text, decoded as the owner declared it; nothing when no plain text is on offer.
[[nodiscard]] std::optional<std::string> ClipboardText();

// The "text/html" markup, decoded by its byte-order mark or its <meta charset> (UTF-8 when it
// names none); nothing when no markup is on offer.
[[nodiscard]] std::optional<std::string> ClipboardHtml();

}  // namespace plevorin
