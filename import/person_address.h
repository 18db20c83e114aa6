// The address of a person's page from the target of the person link on a cast-list page.
#pragma once

#include <optional>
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

// The one address of the person a target names, whatever its host, path form or query:
// "https://www.imdb.com/name/nm0000001/" for "/name/nm0000001/?ref_=fc_cl_t1",
// "https://m.imdb.com/name/nm0000001" and the like. nullopt when the target holds no
// "/name/nm" (ignoring case) followed by a digit.
[[nodiscard]] std::optional<std::string> CanonicalPersonAddress(std::string_view target);
// Whether CanonicalPersonAddress finds a person in the target; no address is built.
[[nodiscard]] bool NamesPerson(std::string_view target);

}  // namespace plevorin
