// The address of a person's page from the target of the person link on a cast-list page.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// Scheme and host of the cast-list site, without a trailing "/".
inline constexpr std::string_view kCastSiteBase = "https://www.imdb.com";

// The target trimmed of blanks, made absolute: a target that starts with "/" gets the site's
// base address in front, one that starts with "//" gets "https:"; any other target, such as one
// with a scheme ("https://..."), stays as it is. Browsers put absolute addresses into copied
// markup, which must not get a second host in front.
[[nodiscard]] std::string PersonPageAddress(std::string_view target);

}  // namespace plevorin
