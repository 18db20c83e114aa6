// A font as the window layer keeps it: the name as set ("MS Sans Serif", "Courier New", ...),
// the size in points or the height in pixels, colour and style. The name is mapped to an
// installed family only when text is drawn (see font_family.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/colors.h"

namespace plevorin {

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(TFontStyle style) : bits_(static_cast<std::uint8_t>(style)) {}  // NOLINT
  [[nodiscard]] constexpr bool Has(TFontStyle s) const {
    return (bits_ & static_cast<std::uint8_t>(s)) != 0;
  }
  [[nodiscard]] constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr TFontStyles operator|(TFontStyles a, TFontStyles b) {
    TFontStyles r;
    r.bits_ = static_cast<std::uint8_t>(a.bits_ | b.bits_);
    return r;
  }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  std::uint8_t bits_ = 0;
};

class TFont {
 public:
  // Pixels per inch of the size-height conversion.
  static constexpr int kPixelsPerInch = 96;

  TFont() = default;
  TFont(const TFont& other);
  // Copies name, height, colour and style (not the change handler), as Assign does.
  TFont& operator=(const TFont& other);
  void Assign(const TFont& other) { *this = other; }

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string_view name);
  // Points; a negative height is a character height in pixels, a positive one a cell height.
  [[nodiscard]] int Size() const;
  void SetSize(int points);
  [[nodiscard]] int Height() const { return height_; }
  void SetHeight(int pixels);
  [[nodiscard]] TColor Color() const { return color_; }
  void SetColor(TColor color);
  [[nodiscard]] TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);

  friend bool operator==(const TFont& a, const TFont& b) {
    return a.name_ == b.name_ && a.height_ == b.height_ && a.color_ == b.color_ &&
           a.style_ == b.style_;
  }

  // Called after every change; the control that holds the font repaints.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  TFontStyles style_;
};

}  // namespace plevorin
