/*
 * Maps clipboard format numbers to names. Numbers 1 to 16 have fixed names; any other name goes
 * through a process-wide registry, kept under one mutex, that hands out numbers in the order names
 * are first registered.
 */
#include "import/clipboard_formats.h"

#include <array>
#include <map>
#include <mutex>
#include <vector>

namespace plevorin {
namespace {

// Indexed by format number minus one.
constexpr std::array<std::string_view, 16> kPredefined = {
    "CF_TEXT",    "CF_BITMAP",  "CF_METAFILEPICT", "CF_SYLK",         "CF_DIF",
    "CF_TIFF",    "CF_OEMTEXT", "CF_DIB",          "CF_PALETTE",      "CF_PENDATA",
    "CF_RIFF",    "CF_WAVE",    "CF_UNICODETEXT",  "CF_ENHMETAFILE",  "CF_HDROP",
    "CF_LOCALE"};

constexpr std::uint32_t kFirstRegistered = 0xC000;
// Names are cut to one byte less than this, 199 bytes.
constexpr std::size_t kNameBuffer = 200;

// The process's table of registered names, as the window system keeps one for everyone.
struct Registry {
  std::mutex mutex;
  // The transparent comparator lets find take the string_view without building a string.
  std::map<std::string, std::uint32_t, std::less<>> numbers;
  std::vector<std::string> names;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

std::uint32_t RegisterClipboardFormat(std::string_view name) {
  if (name.empty()) return 0;
  Registry& r = TheRegistry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  if (const auto it = r.numbers.find(name); it != r.numbers.end()) return it->second;
  // The first name registered gets 0xC000 and the next 0xC001; names are stored at index number
  // minus 0xC000.
  const auto number = static_cast<std::uint32_t>(kFirstRegistered + r.names.size());
  r.names.emplace_back(name);
  r.numbers.emplace(std::string(name), number);
  return number;
}

std::string GetClipboardFormatName(std::uint32_t format) {
  Registry& r = TheRegistry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  // The first test keeps the unsigned subtraction from wrapping.
  if (format < kFirstRegistered || format - kFirstRegistered >= r.names.size()) return "";
  const std::string& name = r.names[format - kFirstRegistered];
  return name.substr(0, kNameBuffer - 1);
}

std::string ClipboardFormatName(std::uint32_t format, bool withNumber) {
  // 0 is not predefined, so it falls through to the registry, which gives "".
  if (format >= 1 && format <= kPredefined.size()) return std::string(kPredefined[format - 1]);
  std::string name = GetClipboardFormatName(format);
  if (!withNumber) return name;
  std::string numbered = "[";
  // For 0xC000 registered as "HTML Format" this gives "[49152] HTML Format".
  numbered.append(std::to_string(format)).append("] ").append(name);
  return numbered;
}

}  // namespace plevorin
