// Minimum and maximum width and height of a control; 0 means no limit. Every size change of
// the control is clamped to them, and a change of a limit re-clamps the current size.
#pragma once

#include <functional>

namespace plevorin {

class TSizeConstraints {
 public:
  [[nodiscard]] int MinWidth() const { return minWidth_; }
  [[nodiscard]] int MinHeight() const { return minHeight_; }
  [[nodiscard]] int MaxWidth() const { return maxWidth_; }
  [[nodiscard]] int MaxHeight() const { return maxHeight_; }
  // Negative limits count as 0.
  void SetMinWidth(int value) { Set(minWidth_, value); }
  void SetMinHeight(int value) { Set(minHeight_, value); }
  void SetMaxWidth(int value) { Set(maxWidth_, value); }
  void SetMaxHeight(int value) { Set(maxHeight_, value); }

  // A minimum wins over a smaller maximum.
  [[nodiscard]] int ClampWidth(int width) const { return Clamp(width, minWidth_, maxWidth_); }
  [[nodiscard]] int ClampHeight(int height) const { return Clamp(height, minHeight_, maxHeight_); }

  std::function<void()> OnChange;

 private:
  static int Clamp(int v, int lo, int hi) {
    if (hi > 0 && v > hi) v = hi;
    if (lo > 0 && v < lo) v = lo;
    return v;
  }
  void Set(int& field, int value) {
    if (value < 0) value = 0;
    if (field == value) return;
    field = value;
    if (OnChange) OnChange();
  }

  int minWidth_ = 0;
  int minHeight_ = 0;
  int maxWidth_ = 0;
  int maxHeight_ = 0;
};

}  // namespace plevorin
