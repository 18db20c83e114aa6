#include "import/person_address.h"

#include "lib/text/normalise.h"
#include "lib/text/text_pieces.h"

namespace plevorin {

std::string PersonPageAddress(std::string_view target) {
  std::string address = TrimBlanks(target);
  if (StartsWith("http://", address) || StartsWith("https://", address)) return address;
  if (StartsWith("//", address)) return "https:" + address;
  if (StartsWith("/", address)) return std::string(kCastSiteBase) + address;
  return address;
}

}  // namespace plevorin
