// The maker's home-page address: the target of the credit row under long tables and the page
// the window's status bar opens. Chosen at configure time (PLEVORIN_HOME_PAGE).
#pragma once

#include <string_view>

namespace plevorin {

extern const std::string_view kMakerHomePage;

}  // namespace plevorin
