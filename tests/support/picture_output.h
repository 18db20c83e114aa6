// Where tests put the pictures they paint, so that a person can look at them: the folder named
// by PLEVORIN_TEST_PICTURES, else "pictures" in the working directory.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

class TBitmap;
struct ScreenPicture;
struct ScreenRect;

// Saves the bitmap as <folder>/<name>.png, creating the folder; returns the path written.
std::string SaveTestPicture(const TBitmap& bitmap, std::string_view name);
// Saves the part `area` of a screen picture (as far as it lies on the screen) the same way.
std::string SaveTestPicture(const ScreenPicture& picture, const ScreenRect& area,
                            std::string_view name);

}  // namespace plevorin
