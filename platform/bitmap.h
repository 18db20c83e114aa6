// An off-screen picture with its own canvas: controls compose their painting on it, and tests
// paint a control into one to read its pixels or save it as a PNG file.
#pragma once

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/colors.h"

class QImage;

namespace plevorin {

class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;
  ~TBitmap();

  [[nodiscard]] int Width() const;
  [[nodiscard]] int Height() const;
  // New content is white; the canvas keeps its pen, brush and font.
  void SetSize(int width, int height);
  [[nodiscard]] TCanvas& Canvas();

  // The colour at (x, y) as 0x00BBGGRR; clNone outside the picture.
  [[nodiscard]] TColor Pixel(int x, int y) const;
  // False when the file cannot be written.
  bool SaveToPngFile(const std::string& path) const;

  // The finished picture, for the window layer's own drawing.
  [[nodiscard]] const QImage& Image() const;

 private:
  std::unique_ptr<QImage> image_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace plevorin
