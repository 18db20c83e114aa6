#include "tests/support/picture_output.h"

#include <cstdlib>
#include <filesystem>

#include "platform/bitmap.h"

namespace plevorin {

std::string SaveTestPicture(const TBitmap& bitmap, std::string_view name) {
  const char* folder = std::getenv("PLEVORIN_TEST_PICTURES");
  const std::filesystem::path dir = folder != nullptr && *folder != '\0' ? folder : "pictures";
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  const std::string path = (dir / (std::string(name) + ".png")).string();
  bitmap.SaveToPngFile(path);
  return path;
}

}  // namespace plevorin
