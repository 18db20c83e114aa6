/*
 * Turns any text into a file name by swapping path characters for look-alikes and the remaining
 * invalid ones for "_".
 */
#include "lib/support/safe_file_name.h"

#include "lib/text/char_classes.h"
#include "lib/text/char_set.h"
#include "lib/text/replace.h"

namespace plevorin {

std::string SafeFileName(std::string_view text) {
  if (text.empty()) return "_.dat";
  if (text == "." || text == "..") return std::string(text.size(), '_');

  // These run before the invalid-set pass, so the three characters keep their own substitutes.
  std::string name = ReplaceChar(':', ';', text, 0);
  name = ReplaceChar('/', '(', name, 0);
  name = ReplaceChar('\\', ')', name, 0);
  const CharSet invalid = CharSet::Of(InvalidFileNameText());
  for (char& c : name) {
    if (invalid.Contains(c)) c = '_';
  }
  return name;
}

}  // namespace plevorin
