#include "import/person_address.h"

#include "lib/text/needle.h"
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

std::optional<std::string> CanonicalPersonAddress(std::string_view target) {
  static constexpr std::string_view kPersonPath = "/name/nm";
  const Needle personPath(kPersonPath, Case::Ignore);
  for (std::size_t at = personPath.FindIn(target); at != Needle::npos;
       at = personPath.FindIn(target, at + 1)) {
    const std::size_t digits = at + kPersonPath.size();
    std::size_t end = digits;
    while (end < target.size() && target[end] >= '0' && target[end] <= '9') ++end;
    if (end == digits) continue;
    std::string address = Joined(kCastSiteBase, kPersonPath);
    address += target.substr(digits, end - digits);
    address += '/';
    return address;
  }
  return std::nullopt;
}

std::string PersonPageAddress(std::string_view target) {
  const std::string_view address = TrimBlanksView(target);
  if (address.starts_with("//")) return Joined("https:", address);
  if (address.starts_with('/')) return Joined(kCastSiteBase, address);
  return std::string(address);
}

}  // namespace plevorin
