// The characters of the windows-1252 code page: what a legacy page's bytes mean, and what a
// numeric character reference from 128 to 159 stands for, since browsers read both that way.
#pragma once

namespace plevorin {

// The code point of a windows-1252 byte. The bytes without a character of their own (81, 8D,
// 8F, 90, 9D) stand for the control characters of the same number, as browsers read them.
[[nodiscard]] char32_t Windows1252CodePoint(unsigned char byte);

}  // namespace plevorin
