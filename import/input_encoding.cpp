/*
 * Detects how page or text bytes are encoded and converts them to UTF-8. Detection checks
 * byte-order marks first. For markup it then checks the charset of the first <meta> tag naming
 * one, then whether the bytes are valid UTF-8, and falls back to windows-1252. Conversion strips a
 * leading mark and takes one of three paths: repairing UTF-8, decoding UTF-16 units and pairs, or
 * mapping each windows-1252 byte to its code point.
 */
#include "import/input_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lib/text/needle.h"
#include "lib/text/utf8.h"
#include "lib/text/windows1252.h"

namespace plevorin {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kMetaScanLimit = 64 * 1024;

// The labels that browsers read as windows-1252.
constexpr std::string_view kWindows1252Labels[] = {
    "ansi_x3.4-1968", "ascii",           "cp1252",    "cp819",        "csisolatin1", "ibm819",
    "iso-8859-1",     "iso-ir-100",      "iso8859-1", "iso88591",     "iso_8859-1",  "l1",
    "latin1",         "iso_8859-1:1987", "us-ascii",  "windows-1252", "x-cp1252"};

// Any other byte, such as a closing quote, ";" or a blank, ends the label.
bool IsLabelChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == ':';
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The label after "charset" in one tag ('<meta charset="x">' or '<meta http-equiv=...
// content="text/html; charset=x">'); "" when the tag names none.
std::string CharsetOfTag(std::string_view tag) {
  static const Needle charset("charset", Case::Ignore);
  const std::size_t at = charset.FindIn(tag);
  if (at == Needle::npos) return {};
  // Only spaces are skipped around "=", not tabs; a "charset" with no "=" after it names nothing.
  std::size_t i = at + charset.size();
  while (i < tag.size() && tag[i] == ' ') ++i;
  if (i >= tag.size() || tag[i] != '=') return {};
  // An opening quote of either kind is skipped, so both 'charset="UTF-8"' and 'content="text/html;
  // charset=utf-8"' give "utf-8".
  ++i;
  while (i < tag.size() && (tag[i] == ' ' || tag[i] == '"' || tag[i] == '\'')) ++i;
  std::size_t end = i;
  while (end < tag.size() && IsLabelChar(tag[end])) ++end;
  // Lowered to match the lowercase label list.
  return LowerAscii(tag.substr(i, end - i));
}

// Whether the first <meta> tag that names a charset names windows-1252 by one of its labels.
bool DeclaresWindows1252(std::string_view bytes) {
  static const Needle meta("<meta", Case::Ignore);
  const std::string_view head = bytes.substr(0, kMetaScanLimit);
  for (std::size_t at = meta.FindIn(head); at != Needle::npos; at = meta.FindIn(head, at + 1)) {
    // A tag without ">" runs to the end of the scanned head.
    const std::size_t close = head.find('>', at);
    const std::string label =
        CharsetOfTag(head.substr(at, close == head.npos ? close : close - at));
    // A tag naming any other charset ends the search with false rather than letting later tags
    // decide.
    if (label.empty()) continue;
    return std::find(std::begin(kWindows1252Labels), std::end(kWindows1252Labels), label) !=
           std::end(kWindows1252Labels);
  }
  return false;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    // Runs of ASCII are checked eight bytes at a time.
    if (i + 8 <= n) {
      std::uint64_t word = 0;
      // memcpy reads the eight bytes without needing aligned access.
      std::memcpy(&word, bytes.data() + i, 8);
      // The mask keeps the high bit of each byte; zero means all eight bytes are ASCII.
      if ((word & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    // Near the end, or in a word holding a non-ASCII byte, bytes are checked one at a time until a
    // multi-byte sequence is decoded.
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Char ch = DecodeUtf8(bytes, i);
    if (!ch.valid) return false;
    i += static_cast<std::size_t>(ch.length);
  }
  return true;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  // Bytes at or above 0x80 take more than one UTF-8 byte, so an eighth more is reserved.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      AppendUtf8(out, Windows1252CodePoint(byte));
    }
  }
  return out;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  // Forms a 16-bit unit from two bytes in the chosen byte order.
  const auto unitAt = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = unitAt(i);
    // A high surrogate pairs only when a full second unit follows and that unit is a low
    // surrogate.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For D83D DE00, 0x3D shifted by ten is 0xF400; adding 0x200 and 0x10000 gives U+1F600.
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

// UTF-8 with every malformed sequence replaced, one U+FFFD per byte that starts none.
std::string RepairedUtf8(std::string bytes) {
  // Valid input is moved back out unchanged, without a second buffer.
  if (IsValidUtf8(bytes)) return bytes;
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Char ch = DecodeUtf8(bytes, i);
    if (ch.valid) {
      out.append(bytes, i, static_cast<std::size_t>(ch.length));
    } else {
      AppendUtf8(out, kReplacement);
    }
    i += static_cast<std::size_t>(ch.length);
  }
  return out;
}

InputEncoding DetectByMarks(std::string_view bytes, bool& found) {
  // found tells a matched mark apart from the plain UTF-8 fallback, which has no mark of its own.
  found = true;
  if (bytes.starts_with(kUtf8Bom)) return InputEncoding::Utf8Bom;
  if (bytes.starts_with(kUtf16LeBom)) return InputEncoding::Utf16Le;
  if (bytes.starts_with(kUtf16BeBom)) return InputEncoding::Utf16Be;
  found = false;
  return InputEncoding::Utf8;
}

}  // namespace

InputEncoding DetectTextEncoding(std::string_view bytes) {
  bool marked = false;
  const InputEncoding byMark = DetectByMarks(bytes, marked);
  if (marked) return byMark;
  return IsValidUtf8(bytes) ? InputEncoding::Utf8 : InputEncoding::Windows1252;
}

InputEncoding DetectMarkupEncoding(std::string_view bytes) {
  bool marked = false;
  const InputEncoding byMark = DetectByMarks(bytes, marked);
  if (marked) return byMark;
  // A declaration wins over validity: valid UTF-8 bytes in a page declaring latin1 are still read
  // as windows-1252.
  if (DeclaresWindows1252(bytes)) return InputEncoding::Windows1252;
  return IsValidUtf8(bytes) ? InputEncoding::Utf8 : InputEncoding::Windows1252;
}

std::string ToUtf8(std::string bytes, InputEncoding encoding) {
  switch (encoding) {
    case InputEncoding::Utf8:
    case InputEncoding::Utf8Bom:
      // The mark is dropped even when the caller passed plain Utf8.
      if (bytes.starts_with(kUtf8Bom)) bytes.erase(0, kUtf8Bom.size());
      return RepairedUtf8(std::move(bytes));
    case InputEncoding::Utf16Le:
    case InputEncoding::Utf16Be: {
      const bool bigEndian = encoding == InputEncoding::Utf16Be;
      std::string_view units = bytes;
      if (units.starts_with(bigEndian ? kUtf16BeBom : kUtf16LeBom)) units.remove_prefix(2);
      return FromUtf16(units, bigEndian);
    }
    case InputEncoding::Windows1252:
      return FromWindows1252(bytes);
  }
  // Reached only for a value outside the enumeration; the bytes come back unchanged.
  return bytes;
}

std::string MarkupToUtf8(std::string bytes) {
  const InputEncoding encoding = DetectMarkupEncoding(bytes);
  // Detection has found plain UTF-8 valid already.
  if (encoding == InputEncoding::Utf8) return bytes;
  return ToUtf8(std::move(bytes), encoding);
}

}  // namespace plevorin
