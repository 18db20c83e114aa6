/*
 * Finds a person number in a link target and turns it into one canonical page address, or makes a
 * possibly relative target absolute against the site base. PersonNumber does the scanning, and
 * both CanonicalPersonAddress and NamesPerson rest on it, so they agree on which targets name a
 * person.
 */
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

constexpr std::string_view kPersonPath = "/name/nm";

// The digits after the first "/name/nm" that digits follow.
std::optional<std::string_view> PersonNumber(std::string_view target) {
  static const Needle personPath(kPersonPath, Case::Ignore);
  for (std::size_t at = personPath.FindIn(target); at != Needle::npos;
       at = personPath.FindIn(target, at + 1)) {
    const std::size_t digits = at + kPersonPath.size();
    std::size_t end = digits;
    while (end < target.size() && target[end] >= '0' && target[end] <= '9') ++end;
    if (end > digits) return target.substr(digits, end - digits);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CanonicalPersonAddress(std::string_view target) {
  const std::optional<std::string_view> number = PersonNumber(target);
  if (!number) return std::nullopt;
  std::string address;
  // The 1 is room for the closing '/'.
  address.reserve(kCastSiteBase.size() + kPersonPath.size() + number->size() + 1);
  address += kCastSiteBase;
  address += kPersonPath;
  address += *number;
  address += '/';
  return address;
}

bool NamesPerson(std::string_view target) {
  return PersonNumber(target).has_value();
}

std::string PersonPageAddress(std::string_view target) {
  const std::string_view address = TrimBlanksView(target);
  // Checked before the single slash, which "//" also starts with; otherwise "//host/x" would get
  // the site base in front.
  if (address.starts_with("//")) return Joined("https:", address);
  if (address.starts_with('/')) return Joined(kCastSiteBase, address);
  return std::string(address);
}

}  // namespace plevorin
