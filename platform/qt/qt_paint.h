// Conversions between the window layer's colours, fonts and canvases and their Qt counterparts.
// Only the files of the window layer include this header.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/font.h"

namespace plevorin {

[[nodiscard]] QColor ToQColor(TColor color);
[[nodiscard]] TColor FromQColor(const QColor& color);
[[nodiscard]] QFont ToQFont(const TFont& font);

// A canvas drawing through a painter that the caller keeps active while the canvas lives.
[[nodiscard]] std::unique_ptr<TCanvas> CanvasOnPainter(QPainter& painter);
// A canvas drawing into an image; it opens its own painter when it first draws.
[[nodiscard]] std::unique_ptr<TCanvas> CanvasOnImage(QImage& image);
// The painter behind the canvas, opened when the canvas has not drawn yet.
[[nodiscard]] QPainter& CanvasPainter(TCanvas& canvas);
// Ends the canvas's own painter so that its image can be read, copied or resized.
void EndCanvasPainting(TCanvas& canvas);

}  // namespace plevorin
