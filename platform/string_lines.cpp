/*
 * Holds a list of text lines and calls OnChange after edits. Index-based edits silently ignore
 * out-of-range indexes and then do not report. SetLines and SetText report even when nothing
 * changed, while Clear reports only if there were lines.
 */
#include "platform/string_lines.h"

#include "lib/text/lines.h"

namespace plevorin {
namespace {

// A static empty string, so a reference returned for a bad index stays valid for the caller.
const std::string kNone;

}  // namespace

const std::string& TStringLines::Strings(int index) const {
  if (index < 0 || index >= Count()) return kNone;
  return lines_[static_cast<std::size_t>(index)];
}

void TStringLines::SetStrings(int index, std::string_view line) {
  if (index < 0 || index >= Count()) return;
  lines_[static_cast<std::size_t>(index)] = line;
  Changed();
}

void TStringLines::Add(std::string_view line) {
  lines_.emplace_back(line);
  Changed();
}

void TStringLines::Insert(int index, std::string_view line) {
  // An index equal to Count is allowed and appends at the end.
  if (index < 0 || index > Count()) return;
  lines_.insert(lines_.begin() + index, std::string(line));
  Changed();
}

void TStringLines::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringLines::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

void TStringLines::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

std::string TStringLines::Text() const {
  std::string text;
  // Example: the lines "a" and "b" give "a\nb\n", and no lines give "".
  for (const std::string& l : lines_) {
    text += l;
    text += '\n';
  }
  return text;
}

void TStringLines::SetText(std::string_view text) {
  lines_ = SplitLines(text);
  Changed();
}

void TStringLines::Changed() {
  if (OnChange) OnChange();
}

}  // namespace plevorin
