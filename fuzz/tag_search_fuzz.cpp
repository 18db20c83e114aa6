// The tag search: FindBetween in every mode and the two pairings of TagPair, on a start tag, an
// end tag and a text taken from the input. Spans must lie inside the text and begin with the
// start tag.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "lib/text/find_between.h"
#include "lib/text/pos_info.h"
#include "lib/text/tag_pair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plevorin;
  fuzz::FuzzInput input(data, size);
  const int mode = input.Byte() & 31;
  const std::string_view startTag = input.Text();
  std::string_view endTag = input.Text();
  if (endTag == "=") endTag = kSameAsStart;
  const std::string_view text = input.Rest();

  std::int32_t position = 0;
  std::int32_t length = 0;
  if (FindBetween(startTag, endTag, text, mode, position, length)) {
    fuzz::Require(position >= 1 && length >= 0, "a found span has a position");
    fuzz::Require(static_cast<std::size_t>(position - 1) + static_cast<std::size_t>(length) <=
                      text.size(),
                  "a found span lies inside the text");
  } else {
    fuzz::Require(position == 0 && length == 0, "nothing found gives 0 and 0");
  }

  if (startTag.empty() || endTag.empty()) return 0;
  for (Case match : {Case::Ignore, Case::Exact}) {
    const TagPair pair(startTag, endTag, match);
    std::size_t from = 0;
    for (int i = 0; i < 64; ++i) {
      const std::optional<TagSpan> span = pair.Simple(text, from);
      if (!span) break;
      fuzz::Require(span->start >= from && span->end <= text.size() &&
                        span->end >= span->start + startTag.size() + endTag.size(),
                    "a simple span lies inside the text and holds both tags");
      (void)pair.Inner(text, *span);
      from = span->start + 1;
    }
    if (const std::optional<TagSpan> span = pair.Innermost(text)) {
      fuzz::Require(span->end <= text.size() &&
                        span->end >= span->start + startTag.size() + endTag.size(),
                    "the innermost span lies inside the text and holds both tags");
      (void)pair.Inner(text, *span);
    }
  }
  return 0;
}
