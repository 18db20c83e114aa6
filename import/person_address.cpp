#include "import/person_address.h"

namespace plevorin {
namespace {

std::string_view TrimmedView(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

std::string Joined(std::string_view first, std::string_view second) {
  std::string joined;
  joined.reserve(first.size() + second.size());
  joined += first;
  joined += second;
  return joined;
}

}  // namespace

std::string PersonPageAddress(std::string_view target) {
  const std::string_view address = TrimmedView(target);
  if (address.starts_with("//")) return Joined("https:", address);
  if (address.starts_with('/')) return Joined(kCastSiteBase, address);
  return std::string(address);
}

}  // namespace plevorin
