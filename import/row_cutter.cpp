#include "import/row_cutter.h"

#include <algorithm>
#include <type_traits>

#include "lib/text/tag_pair.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = Needle::npos;

// The simple pairing of "<tr" and "</tr>" (TagPair::Simple, as FindBetween pairs with kSimple)
// over a buffer that only grows at its end: each of the two tag searches resumes where it gave
// up before, so text that holds no complete row is scanned once and not again with every line
// that is glued to it.
class RowSearch {
 public:
  // The next row that lies wholly at or after `from`, as offsets of its first byte and of the
  // byte after it; false when the buffer holds no complete row there yet.
  bool Next(std::string_view buffer, std::size_t from, std::size_t& start, std::size_t& end) {
    const Needle& rowStart = rows_.StartTag();
    const Needle& rowEnd = rows_.EndTag();
    if (start_ == npos) {
      start_ = rowStart.FindIn(buffer, std::max(from, startFrom_));
      if (start_ == npos) {
        startFrom_ = ResumeAt(buffer, rowStart, from);
        return false;
      }
      endFrom_ = start_ + rowStart.size();
    }
    const std::size_t endTag = rowEnd.FindIn(buffer, endFrom_);
    if (endTag == npos) {
      endFrom_ = ResumeAt(buffer, rowEnd, start_ + rowStart.size());
      return false;
    }
    start = start_;
    end = endTag + rowEnd.size();
    start_ = npos;
    startFrom_ = end;
    return true;
  }

  // The buffer lost its first `n` bytes, none of which lies at or after a pending start tag.
  void Shift(std::size_t n) {
    startFrom_ -= std::min(startFrom_, n);
    if (start_ != npos) {
      start_ -= n;
      endFrom_ -= n;
    }
  }

 private:
  // Where a match may begin once more text is glued on: it must overlap the new text.
  static std::size_t ResumeAt(std::string_view buffer, const Needle& tag, std::size_t floor) {
    const std::size_t overlap = tag.size() - 1;
    return std::max(floor, buffer.size() > overlap ? buffer.size() - overlap : 0);
  }

  TagPair rows_{"<tr", "</tr>", Case::Ignore};
  std::size_t start_ = npos;  // the first start tag, once found, until its row is cut
  std::size_t startFrom_ = 0;
  std::size_t endFrom_ = 0;
};

// The number of entries that CutRows makes of one line: the list is made at its full size at
// once, so a line of many small rows never holds a list and its grown copy together.
std::size_t EntryCountOfLine(std::string_view line) {
  RowSearch search;
  std::size_t count = 1;  // the text after the last row
  std::size_t consumed = 0;
  std::size_t start = 0;
  std::size_t end = 0;
  while (search.Next(line, consumed, start, end)) {
    count += start > consumed ? 2 : 1;
    consumed = end;
  }
  return count;
}

// CutRows over `lines`; when they may be taken apart (not const), a line that is exactly one row
// is moved into the list instead of copied.
template <typename Lines>
std::vector<std::string> CutRowsOf(Lines& lines) {
  constexpr bool kMayTakeLines = !std::is_const_v<Lines>;
  std::vector<std::string> rows;
  if (lines.empty()) return rows;
  if (lines.size() == 1) rows.reserve(EntryCountOfLine(lines.front()));
  RowSearch search;
  std::string buffer;
  for (auto& line : lines) {
    // With nothing carried over, the line is searched where it lies and only what follows its
    // last row is copied.
    std::string_view text = line;
    if (!buffer.empty()) {
      buffer += line;
      text = buffer;
    }
    std::size_t consumed = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    bool lineIsARow = false;
    while (search.Next(text, consumed, start, end)) {
      if (start > consumed) rows.emplace_back(text.substr(consumed, start - consumed));
      if (kMayTakeLines && start == 0 && end == line.size() && text.data() == line.data()) {
        lineIsARow = true;
      } else {
        rows.emplace_back(text.substr(start, end - start));
      }
      consumed = end;
    }
    if (text.data() == buffer.data()) {
      buffer.erase(0, consumed);
    } else {
      buffer.assign(text.substr(consumed));
    }
    search.Shift(consumed);
    if constexpr (kMayTakeLines) {
      if (lineIsARow) rows.push_back(std::move(line));
    }
  }
  rows.push_back(std::move(buffer));
  return rows;
}

}  // namespace

std::vector<std::string> CutRows(const std::vector<std::string>& lines) { return CutRowsOf(lines); }

std::vector<std::string> CutRows(std::vector<std::string>&& lines) { return CutRowsOf(lines); }

}  // namespace plevorin
