#include "import/person_address.h"

#include "lib/text/normalise.h"

namespace plevorin {
namespace {

std::string Joined(std::string_view first, std::string_view second) {
  std::string joined;
  joined.reserve(first.size() + second.size());
  joined += first;
  joined += second;
  return joined;
}

}  // namespace

std::string PersonPageAddress(std::string_view target) {
  const std::string_view address = TrimBlanksView(target);
  if (address.starts_with("//")) return Joined("https:", address);
  if (address.starts_with('/')) return Joined(kCastSiteBase, address);
  return std::string(address);
}

}  // namespace plevorin
