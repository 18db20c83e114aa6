/*
 * TFont stores the name, pixel height, colour and style; each setter returns early when nothing
 * changes and otherwise calls OnChange. Points and pixels convert at 96 per inch through a
 * rounding MulDiv.
 */
#include "platform/font.h"

namespace plevorin {
namespace {

// Rounds a * b / c to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  const long long half = c / 2;
  // Example for Size with height -11: p = -792, half = 48, (-840) / 96 truncates to -8, so Size
  // returns 8.
  return static_cast<int>(p >= 0 ? (p + half) / c : (p - half) / c);
}

}  // namespace

// The copy constructor leaves OnChange empty and fires nothing.
TFont::TFont(const TFont& other)
    : name_(other.name_), height_(other.height_), color_(other.color_), style_(other.style_) {}

TFont& TFont::operator=(const TFont& other) {
  if (this == &other) return *this;
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  style_ = other.style_;
  Changed();
  return *this;
}

int TFont::Size() const { return -MulDiv(height_, 72, kPixelsPerInch); }

// Example: SetSize(10) gives (960 + 36) / 72 = 13, so the height becomes -13.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, kPixelsPerInch, 72)); }

void TFont::SetName(std::string_view name) {
  // An empty name is ignored.
  if (name.empty() || name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int pixels) {
  if (pixels == height_) return;
  height_ = pixels;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

}  // namespace plevorin
