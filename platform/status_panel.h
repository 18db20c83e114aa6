// The panels of a status bar: text, width and alignment of each, in order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/panel.h"

namespace plevorin {

// One panel's text, width and alignment. Every change that alters a value is reported through the
// callback.
class TStatusPanel {
 public:
  // The callback is called with no check for emptiness, so it must be set, because calling an
  // empty std::function throws std::bad_function_call.
  explicit TStatusPanel(std::function<void()> changed) : changed_(std::move(changed)) {}
  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  [[nodiscard]] int Width() const { return width_; }
  void SetWidth(int width);
  [[nodiscard]] TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 private:
  std::function<void()> changed_;
  std::string text_;
  // The default width is 50. The status bar ignores the width for the last panel.
  int width_ = 50;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

// Owns the panels through unique_ptr, so references returned by Add and Items stay valid while the
// vector grows, until Clear destroys them.
class TStatusPanels {
 public:
  explicit TStatusPanels(std::function<void()> changed) : changed_(std::move(changed)) {}
  TStatusPanel& Add();
  void Clear();
  [[nodiscard]] int Count() const { return static_cast<int>(panels_.size()); }
  // at() throws std::out_of_range for a bad index, unlike the forgiving lookups elsewhere in the
  // window layer.
  [[nodiscard]] TStatusPanel& Items(int index) { return *panels_.at(static_cast<std::size_t>(index)); }
  [[nodiscard]] const TStatusPanel& Items(int index) const {
    return *panels_.at(static_cast<std::size_t>(index));
  }

 private:
  std::function<void()> changed_;
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

}  // namespace plevorin
