/*
 * Reads the accelerator marks of captions: one function removes them so the caption can be
 * measured, the other finds the marked character so a key can be matched.
 */
#include "ui/GradBtn/caption_marks.h"

namespace plevorin {

std::string StripAccelerators(std::string_view caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const bool last = i + 1 == caption.size();
    // "&Save" gives "Save"; "a&&b" keeps its first '&' and drops the second, giving "a&b"; a
    // trailing '&' is kept.
    if (caption[i] == '&' && !last && caption[i + 1] != '&') continue;
    out += caption[i];
  }
  return out;
}

char AcceleratorOf(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      // Skips the escaped '&' so it cannot mark the character after it.
      ++i;
      continue;
    }
    const char c = caption[i + 1];
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return '\0';
}

}  // namespace plevorin
