// What a clipboard offers, as the capture sees it: a data object that lists its formats through
// an enumerator, says whether it can deliver one, and hands out a format's bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plevorin {

// One format on offer: its number and how it is delivered (content aspect, all pieces, in a
// global memory block).
struct FormatEtc {
  std::uint32_t cfFormat = 0;
  std::uint32_t aspect = 1;
  std::int32_t index = -1;
  std::uint32_t tymed = 1;
};

class FormatEnumerator {
 public:
  virtual ~FormatEnumerator() = default;
  // The next format; false when there is none (or the enumeration failed).
  virtual bool Next(FormatEtc& format) = 0;
};

class ClipboardDataObject {
 public:
  virtual ~ClipboardDataObject() = default;
  // The formats the object can deliver; null when no enumerator can be made.
  [[nodiscard]] virtual std::unique_ptr<FormatEnumerator> EnumFormatEtc() = 0;
  [[nodiscard]] virtual bool QueryGetData(const FormatEtc& format) = 0;
  // The bytes of the format's memory block; nothing when it cannot be delivered or locked.
  [[nodiscard]] virtual std::optional<std::string> GetData(const FormatEtc& format) = 0;
};

}  // namespace plevorin
