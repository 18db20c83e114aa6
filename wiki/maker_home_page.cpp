/*
 * Sets the maker's home-page address from the configured PLEVORIN_HOME_PAGE macro.
 */
#include "wiki/maker_home_page.h"

namespace plevorin {

constexpr std::string_view kMakerHomePage = PLEVORIN_HOME_PAGE;

}  // namespace plevorin
