#include "lib/text/reader_text.h"

#include <array>

#include "lib/text/html_entities.h"
#include "lib/text/markup_tag.h"
#include "lib/text/normalise.h"
#include "lib/text/utf8.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr char32_t kNoBreakSpace = 0xA0;

// Tags after which a browser starts a new line (or a new cell), so the words on either side
// never run together.
constexpr std::array<std::string_view, 19> kWordBreakingTags = {
    "br", "p",  "div", "li", "ul", "ol", "dd", "dt", "tr",   "td",
    "th", "h1", "h2",  "h3", "h4", "h5", "h6", "hr", "table"};

bool BreaksWords(std::string_view tag) {
  const std::string_view name = TagName(tag);
  for (const std::string_view breaking : kWordBreakingTags) {
    if (IsTagName(name, breaking)) return true;
  }
  return false;
}

class ReaderWriter {
 public:
  explicit ReaderWriter(std::string& out) : out_(out), start_(out.size()) {}

  void Space() { space_ = true; }

  // A space is written only before text, so none leads or trails; the first text is parted
  // from what the output held before.
  void Text(std::string_view text) {
    if (out_.size() == start_ ? start_ > 0 : space_) out_ += ' ';
    space_ = false;
    out_ += text;
  }

 private:
  std::string& out_;
  std::size_t start_;
  bool space_ = false;
};

}  // namespace

void AppendReaderText(std::string& out, std::string_view markup) {
  ReaderWriter writer(out);
  std::size_t i = 0;
  while (i < markup.size()) {
    const char c = markup[i];
    if (c == '<') {
      if (markup.substr(i).starts_with("<!--")) {
        const std::size_t close = markup.find("-->", i + 4);
        i = close == npos ? markup.size() : close + 3;
        continue;
      }
      const std::size_t end = TagEnd(markup, i);
      if (end != npos) {
        if (BreaksWords(markup.substr(i, end - i))) writer.Space();
        i = end;
        continue;
      }
    } else if (c == '&') {
      if (const std::optional<CharacterReference> reference = CharacterReferenceAt(markup, i)) {
        if (reference->codePoint <= 32 || reference->codePoint == kNoBreakSpace) {
          writer.Space();
        } else {
          char decoded[4];
          writer.Text(
              {decoded, static_cast<std::size_t>(EncodeUtf8(reference->codePoint, decoded))});
        }
        i += reference->length;
        continue;
      }
    } else if (static_cast<unsigned char>(c) <= 32) {
      writer.Space();
      ++i;
      continue;
    } else if (markup.substr(i).starts_with(kNoBreakSpaceUtf8)) {
      writer.Space();
      i += kNoBreakSpaceUtf8.size();
      continue;
    }
    // A run of plain text up to the next byte that needs a look of its own.
    std::size_t end = i + 1;
    while (end < markup.size()) {
      const auto b = static_cast<unsigned char>(markup[end]);
      if (b == '<' || b == '&' || b <= 32 || b == 0xC2) break;
      ++end;
    }
    writer.Text(markup.substr(i, end - i));
    i = end;
  }
}

std::string ReaderText(std::string_view markup) {
  std::string text;
  AppendReaderText(text, markup);
  return text;
}

}  // namespace plevorin
