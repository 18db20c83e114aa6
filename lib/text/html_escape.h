// Text placed into HTML: the characters that markup gives a meaning to become character
// references, so that the text reads the same in a browser whatever it holds.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// "&", "<", ">", double quote and apostrophe become "&amp;", "&lt;", "&gt;", "&quot;" and
// "&#39;"; every other byte stays, so UTF-8 text stays UTF-8. Safe inside element content and
// inside attribute values in either kind of quotes.
[[nodiscard]] std::string EscapeHtml(std::string_view text);

}  // namespace plevorin
