// Taking a fuzzer's bytes apart into the arguments of the operation under test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plevorin::fuzz {

// Reads the input from the front: single bytes for options, then texts that end at a separator
// byte (or at the end of the input).
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, 0 when none is left.
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  // The text up to the next `separator` (which is dropped), or all that is left.
  std::string_view Text(char separator = '\0') {
    const std::size_t at = rest_.find(separator);
    const std::string_view text = rest_.substr(0, at);
    rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + 1);
    return text;
  }

  [[nodiscard]] std::string_view Rest() const { return rest_; }
  [[nodiscard]] bool Empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Stops the run with a report the fuzzer keeps (an abort) when an invariant does not hold.
void Require(bool condition, const char* what);

}  // namespace plevorin::fuzz
