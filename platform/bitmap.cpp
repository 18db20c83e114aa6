/*
 * Backs TBitmap with a 32-bit RGB QImage and a canvas that paints on it through a painter opened
 * on first use. Every read of the picture (Image, Pixel, saving) first ends that painter, so
 * earlier drawing is in the image. Negative sizes become zero, and new content is white.
 */
#include "platform/bitmap.h"

#include <QImage>
#include <algorithm>

#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"

namespace plevorin {

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height)
    : image_(std::make_unique<QImage>(std::max(0, width), std::max(0, height),
                                      QImage::Format_RGB32)),
      canvas_(CanvasOnImage(*image_)) {
  image_->fill(Qt::white);
}

// Closes the canvas's painter before the image it works on is destroyed.
TBitmap::~TBitmap() { EndCanvasPainting(*canvas_); }

int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }

void TBitmap::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == Width() && height == Height()) return;
  // The painter must close before the image under it is replaced; the next drawing opens a new
  // one.
  EndCanvasPainting(*canvas_);
  *image_ = QImage(width, height, QImage::Format_RGB32);
  image_->fill(Qt::white);
}

TCanvas& TBitmap::Canvas() { return *canvas_; }

const QImage& TBitmap::Image() const {
  EndCanvasPainting(*canvas_);
  return *image_;
}

TColor TBitmap::Pixel(int x, int y) const {
  const QImage& image = Image();
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return clNone;
  return FromQColor(QColor(image.pixel(x, y)));
}

bool TBitmap::SaveToPngFile(const std::string& path) const {
  return Image().save(ToQt(path), "PNG");
}

}  // namespace plevorin
