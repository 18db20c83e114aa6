// Drawing surface over a control while it paints or over an off-screen TBitmap. Coordinates are
// pixels from the top-left; rectangles exclude their right and bottom edges; lines exclude their
// end point. Nothing is antialiased, so a test can read exact pixels back from a bitmap.
#pragma once

#include <memory>
#include <string_view>

#include "platform/brush.h"
#include "platform/font.h"
#include "platform/pen.h"
#include "platform/types.h"

class QPainter;

namespace plevorin {

class TBitmap;

// Flags of DrawText, combined with |.
enum TDrawTextFlag : unsigned {
  dtLeft = 0x0,
  dtCenter = 0x1,
  dtRight = 0x2,
  dtVCenter = 0x4,
  dtBottom = 0x8,
  dtWordBreak = 0x10,
  dtSingleLine = 0x20,
  dtNoClip = 0x100,
  dtCalcRect = 0x400,
  dtNoPrefix = 0x800,
};

class TCanvas {
 public:
  struct Impl;
  explicit TCanvas(std::unique_ptr<Impl> impl);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas();

  [[nodiscard]] TPen& Pen();
  [[nodiscard]] TBrush& Brush();
  [[nodiscard]] TFont& Font();

  // Fills with the brush (nothing for a clear brush).
  void FillRect(const TRect& rect);
  // A one-pixel frame in the brush colour.
  void FrameRect(const TRect& rect);
  // Outline with the pen, inside filled with the brush; the outline covers x1..x2-1.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // The ellipse inscribed in the rectangle, filled with the brush, outlined with the pen.
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  [[nodiscard]] TPoint PenPos() const;

  // Text with its cell's top-left at (x, y), in the font colour; a solid brush fills the cell.
  void TextOut(int x, int y, std::string_view text);
  [[nodiscard]] int TextWidth(std::string_view text);
  [[nodiscard]] int TextHeight(std::string_view text);
  [[nodiscard]] TSize TextExtent(std::string_view text);
  // Draws text in the rectangle; "&" before a character underlines it and "&&" shows one "&"
  // unless dtNoPrefix. With dtCalcRect nothing is drawn: the rectangle's right (single line)
  // and bottom are set to fit the text. Returns the height of the text.
  int DrawText(std::string_view text, TRect& rect, unsigned flags);

  // The dotted focus frame, inverting every other pixel of the rectangle's edge; drawing it
  // twice restores the picture.
  void DrawFocusRect(const TRect& rect);

  // Copies the whole bitmap with its top-left at (x, y).
  void Draw(int x, int y, const TBitmap& bitmap);

 private:
  friend void EndCanvasPainting(TCanvas& canvas);
  friend QPainter& CanvasPainter(TCanvas& canvas);
  std::unique_ptr<Impl> impl_;
};

// The classic three-dimensional frame: `width` rings with `topLeft` on the top and left edges
// and `bottomRight` on the others; the rectangle shrinks to the area inside the frame.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);

}  // namespace plevorin
