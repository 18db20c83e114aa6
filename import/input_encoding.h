// Bringing the bytes of a saved or copied page to UTF-8 before they are split and parsed:
// byte-order marks, pages that declare a Western legacy code page, and bytes that are not
// UTF-8 at all.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

enum class InputEncoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Windows1252 };

// How MarkupToUtf8 reads `bytes`, in this order: a UTF-8 byte-order mark; a UTF-16 one (FF FE
// little-endian, FE FF big-endian); a <meta> tag among the first 64 KiB whose "charset" names
// ISO-8859-1, windows-1252 or one of their other labels (US-ASCII, latin1, cp1252 ...), which
// browsers all read as windows-1252; then UTF-8 when the bytes are valid UTF-8, windows-1252 when
// they are not.
[[nodiscard]] InputEncoding DetectMarkupEncoding(std::string_view bytes);

// As DetectMarkupEncoding without the look at <meta> tags, for plain text files.
[[nodiscard]] InputEncoding DetectTextEncoding(std::string_view bytes);

// The bytes converted to UTF-8 from `encoding`; a leading byte-order mark is dropped. Malformed
// UTF-8 after a UTF-8 mark, unpaired UTF-16 surrogates and an odd last byte become U+FFFD; the
// windows-1252 bytes without a character of their own (81, 8D, 8F, 90, 9D) stand for the
// control characters of the same number, as browsers read them.
[[nodiscard]] std::string ToUtf8(std::string bytes, InputEncoding encoding);

// ToUtf8 with DetectMarkupEncoding. Valid UTF-8 is returned without a copy.
[[nodiscard]] std::string MarkupToUtf8(std::string bytes);

}  // namespace plevorin
