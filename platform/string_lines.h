// A list of text lines that reports its changes, as a memo holds them. Text joins the lines
// with "\n" after each; SetText splits at CR, LF or CR LF.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plevorin {

class TStringLines {
 public:
  [[nodiscard]] int Count() const { return static_cast<int>(lines_.size()); }
  // "" for an index outside the list.
  [[nodiscard]] const std::string& Strings(int index) const;
  void SetStrings(int index, std::string_view line);
  void Add(std::string_view line);
  void Insert(int index, std::string_view line);
  void Delete(int index);
  void Clear();
  [[nodiscard]] std::string Text() const;
  void SetText(std::string_view text);
  [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }
  // Replaces all the lines at once, with one report.
  void SetLines(std::vector<std::string> lines);
  // Replaces the lines without reporting (the window changed them itself).
  void Assign(std::vector<std::string> lines) { lines_ = std::move(lines); }

  std::function<void()> OnChange;

 private:
  void Changed();
  std::vector<std::string> lines_;
};

}  // namespace plevorin
