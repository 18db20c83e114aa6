// The accelerator marks of a caption: "&" before a character marks it, "&&" stands for "&".
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// The caption as the button measures it: every "&" that is not followed by another "&" is
// dropped; the last character is always kept.
[[nodiscard]] std::string StripAccelerators(std::string_view caption);

// The marked character in lower case (ASCII), '\0' when the caption marks none.
[[nodiscard]] char AcceleratorOf(std::string_view caption);

}  // namespace plevorin
