/*
 * Implements TCanvas on a QPainter: either one lent by the window layer, or one opened on demand
 * on a bitmap's image and closed by EndCanvasPainting. Pen, brush, font and pen position live in
 * Impl and are read only when a drawing call runs. Each call turns them into Qt pens, brushes and
 * fonts, mostly inside a save/restore pair. Colours pass through ColorToRGB so system colours
 * resolve. Rectangles, ellipses and lines are trimmed so right and bottom edges and line end
 * points stay unpainted.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/bitmap.h"
#include "platform/font_family.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"

namespace plevorin {

// `external` is set by CanvasOnPainter and `image` by CanvasOnImage; `own` is the painter opened
// on that image.
struct TCanvas::Impl {
  QPainter* external = nullptr;
  QImage* image = nullptr;
  std::unique_ptr<QPainter> own;
  TPen pen;
  TBrush brush;
  TFont font;
  TPoint penPos;

  // Prefers the lent painter. Otherwise it opens one on the image at the first drawing call, and
  // again after EndCanvasPainting has dropped it.
  QPainter& Painter() {
    if (external != nullptr) return *external;
    if (!own) own = std::make_unique<QPainter>(image);
    return *own;
  }
};

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

QFont ToQFont(const TFont& font) {
  QFont f(ToQt(MapFontFamily(font.Name())));
  // A negative height is the character height itself. For example, -12 gives 12 px, 15 gives (60 +
  // 2) / 5 = 12 px, and 0 is raised to 1.
  const int h = font.Height();
  // A positive height is the whole cell; the character height is about four fifths of it.
  f.setPixelSize(std::max(1, h < 0 ? -h : (h * 4 + 2) / 5));
  f.setBold(font.Style().Has(TFontStyle::fsBold));
  f.setItalic(font.Style().Has(TFontStyle::fsItalic));
  f.setUnderline(font.Style().Has(TFontStyle::fsUnderline));
  f.setStrikeOut(font.Style().Has(TFontStyle::fsStrikeOut));
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

std::unique_ptr<TCanvas> CanvasOnPainter(QPainter& painter) {
  auto impl = std::make_unique<TCanvas::Impl>();
  impl->external = &painter;
  return std::make_unique<TCanvas>(std::move(impl));
}

std::unique_ptr<TCanvas> CanvasOnImage(QImage& image) {
  auto impl = std::make_unique<TCanvas::Impl>();
  impl->image = &image;
  return std::make_unique<TCanvas>(std::move(impl));
}

// Only the canvas's own painter is ended; a lent painter is left as it is.
void EndCanvasPainting(TCanvas& canvas) { canvas.impl_->own.reset(); }

QPainter& CanvasPainter(TCanvas& canvas) { return canvas.impl_->Painter(); }

namespace {

// Centre wins over right. Vertical alignment counts only with dtSingleLine, so multi-line text is
// always top-aligned. The "&" mnemonic is shown unless dtNoPrefix is set.
int QtTextFlags(unsigned flags) {
  int q = 0;
  if ((flags & dtCenter) != 0) {
    q |= Qt::AlignHCenter;
  } else if ((flags & dtRight) != 0) {
    q |= Qt::AlignRight;
  } else {
    q |= Qt::AlignLeft;
  }
  if ((flags & dtSingleLine) != 0) {
    q |= Qt::TextSingleLine;
    if ((flags & dtVCenter) != 0) {
      q |= Qt::AlignVCenter;
    } else if ((flags & dtBottom) != 0) {
      q |= Qt::AlignBottom;
    } else {
      q |= Qt::AlignTop;
    }
  } else {
    q |= Qt::AlignTop;
  }
  if ((flags & dtWordBreak) != 0) q |= Qt::TextWordWrap;
  if ((flags & dtNoPrefix) == 0) q |= Qt::TextShowMnemonic;
  if ((flags & dtNoClip) != 0) q |= Qt::TextDontClip;
  return q;
}

// Inverted rectangles become zero-sized instead of reaching Qt with negative extents.
QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
}

// pmNot inverts the target whatever the colour, pmXor combines colour and target bits, and pmCopy
// paints the colour over the target.
QPainter::CompositionMode PenComposition(TPenMode mode) {
  switch (mode) {
    case TPenMode::pmNot:
      return QPainter::RasterOp_NotDestination;
    case TPenMode::pmXor:
      return QPainter::RasterOp_SourceXorDestination;
    case TPenMode::pmCopy:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

TCanvas::TCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TCanvas::~TCanvas() = default;

TPen& TCanvas::Pen() { return impl_->pen; }
TBrush& TCanvas::Brush() { return impl_->brush; }
TFont& TCanvas::Font() { return impl_->font; }
TPoint TCanvas::PenPos() const { return impl_->penPos; }

void TCanvas::FillRect(const TRect& rect) {
  // Empty or inverted rectangles and a clear brush draw nothing.
  if (impl_->brush.Style == TBrushStyle::bsClear || rect.Width() <= 0 || rect.Height() <= 0) {
    return;
  }
  impl_->Painter().fillRect(ToQRect(rect), ToQColor(impl_->brush.Color));
}

// Uses the brush colour whatever the brush style, on the first and last rows and columns inside
// the rectangle.
void TCanvas::FrameRect(const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  QPainter& p = impl_->Painter();
  const QColor c = ToQColor(impl_->brush.Color);
  p.fillRect(QRect(rect.Left, rect.Top, rect.Width(), 1), c);
  p.fillRect(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), c);
  p.fillRect(QRect(rect.Left, rect.Top, 1, rect.Height()), c);
  p.fillRect(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), c);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QPainter& p = impl_->Painter();
  const bool outline = impl_->pen.Style == TPenStyle::psSolid;
  // Without an outline the fill is one pixel smaller, as the classic platform draws it.
  const int shrink = outline ? 0 : 1;
  // Example: Rectangle(0, 0, 10, 5) with a solid pen fills 10 by 5 and outlines x 0..9, y 0..4;
  // without a pen the fill is 9 by 4.
  if (impl_->brush.Style == TBrushStyle::bsSolid && x2 - x1 - shrink > 0 && y2 - y1 - shrink > 0) {
    p.fillRect(QRect(x1, y1, x2 - x1 - shrink, y2 - y1 - shrink), ToQColor(impl_->brush.Color));
  }
  if (outline && x2 - x1 > 0 && y2 - y1 > 0) {
    p.save();
    p.setCompositionMode(PenComposition(impl_->pen.Mode));
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    p.setPen(QPen(ToQColor(impl_->pen.Color), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    p.restore();
  }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  QPainter& p = impl_->Painter();
  p.save();
  p.setBrush(impl_->brush.Style == TBrushStyle::bsSolid ? QBrush(ToQColor(impl_->brush.Color))
                                                        : QBrush(Qt::NoBrush));
  // With a pen, the outline box is one pixel smaller so it ends at x2-1 and y2-1; without one, the
  // fill spans the full rectangle.
  if (impl_->pen.Style == TPenStyle::psSolid) {
    p.setCompositionMode(PenComposition(impl_->pen.Mode));
    p.setPen(QPen(ToQColor(impl_->pen.Color), 0));
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  } else {
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
  }
  p.restore();
}

void TCanvas::MoveTo(int x, int y) { impl_->penPos = TPoint{x, y}; }

void TCanvas::LineTo(int x, int y) {
  const TPoint from = impl_->penPos;
  // The pen position moves to the target even when nothing is drawn, so a clear pen or a
  // zero-length line still advances it.
  impl_->penPos = TPoint{x, y};
  if (impl_->pen.Style == TPenStyle::psClear) return;
  const int dx = x - from.X;
  const int dy = y - from.Y;
  if (dx == 0 && dy == 0) return;
  // The end point is not drawn: stop one step before it along the longer axis.
  int ex = x;
  int ey = y;
  if (std::abs(dx) >= std::abs(dy)) {
    ex -= Sign(dx);
    // From (0, 0) to (10, 4): dx wins, ex = 9, and ey = 4 * 9 / 10 = 3 by integer division, so the
    // segment drawn is (0, 0)-(9, 3).
    ey = from.Y + (dx == 0 ? 0 : (dy * (ex - from.X)) / dx);
  } else {
    ey -= Sign(dy);
    ex = from.X + (dy == 0 ? 0 : (dx * (ey - from.Y)) / dy);
  }
  QPainter& p = impl_->Painter();
  p.save();
  p.setCompositionMode(PenComposition(impl_->pen.Mode));
  // Widths of 0 or 1 become the cosmetic one-pixel pen; wider pens keep their width.
  p.setPen(QPen(ToQColor(impl_->pen.Color), impl_->pen.Width <= 1 ? 0 : impl_->pen.Width));
  p.drawLine(from.X, from.Y, ex, ey);
  p.restore();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  QPainter& p = impl_->Painter();
  const QFont font = ToQFont(impl_->font);
  const QFontMetrics metrics(font);
  const QString q = ToQt(text);
  // The cell is the text's advance by the font's line height, the same box TextExtent reports, so
  // the brush fill matches what callers measure.
  const QRect cell(x, y, metrics.horizontalAdvance(q), metrics.height());
  if (impl_->brush.Style == TBrushStyle::bsSolid) {
    p.fillRect(cell, ToQColor(impl_->brush.Color));
  }
  p.save();
  p.setFont(font);
  p.setPen(ToQColor(impl_->font.Color()));
  p.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, q);
  p.restore();
}

int TCanvas::TextWidth(std::string_view text) { return TextExtent(text).cx; }
int TCanvas::TextHeight(std::string_view text) { return TextExtent(text).cy; }

TSize TCanvas::TextExtent(std::string_view text) {
  const QFontMetrics metrics(ToQFont(impl_->font));
  return TSize{metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}

int TCanvas::DrawText(std::string_view text, TRect& rect, unsigned flags) {
  const QFont font = ToQFont(impl_->font);
  const QFontMetrics metrics(font);
  const QString q = ToQt(text);
  const int qflags = QtTextFlags(flags);
  if ((flags & dtCalcRect) != 0) {
    // Only word-wrapped multi-line text needs the given width to break against. Otherwise width 0
    // lets the text set the width. Alignment is forced left because only the size matters.
    const bool wrap = (flags & dtWordBreak) != 0 && (flags & dtSingleLine) == 0;
    const QRect bounds =
        metrics.boundingRect(QRect(rect.Left, rect.Top, wrap ? std::max(1, rect.Width()) : 0, 0),
                             (qflags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft, q);
    // Empty text still counts as one line, so the rectangle keeps one line's height.
    const int height = q.isEmpty() ? metrics.height() : std::max(bounds.height(), metrics.height());
    rect.Right = rect.Left + (wrap ? rect.Width() : bounds.width());
    rect.Bottom = rect.Top + height;
    return height;
  }
  QPainter& p = impl_->Painter();
  const QRect area = ToQRect(rect);
  // The brush fills only the part of the text's box that lies inside the rectangle. The returned
  // height is that of the box and may exceed the rectangle.
  const QRect used = metrics.boundingRect(area, qflags, q);
  if (impl_->brush.Style == TBrushStyle::bsSolid) {
    p.fillRect(used.intersected(area), ToQColor(impl_->brush.Color));
  }
  p.save();
  p.setFont(font);
  p.setPen(ToQColor(impl_->font.Color()));
  p.drawText(area, qflags, q);
  p.restore();
  return used.height();
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  QPainter& p = impl_->Painter();
  p.save();
  p.setCompositionMode(QPainter::RasterOp_NotDestination);
  const auto dot = [&p](int x, int y) { p.fillRect(QRect(x, y, 1, 1), Qt::black); };
  // Every other pixel, counted along the whole edge, so that the pattern runs round corners.
  int n = 0;
  for (int x = rect.Left; x < rect.Right; ++x, ++n) {
    if (n % 2 == 0) dot(x, rect.Top);
  }
  for (int y = rect.Top + 1; y < rect.Bottom; ++y, ++n) {
    if (n % 2 == 0) dot(rect.Right - 1, y);
  }
  // The bottom and left passes are skipped for a rectangle one pixel high or wide. Otherwise they
  // would invert the same pixels again and cancel them.
  for (int x = rect.Right - 2; x >= rect.Left && rect.Height() > 1; --x, ++n) {
    if (n % 2 == 0) dot(x, rect.Bottom - 1);
  }
  for (int y = rect.Bottom - 2; y > rect.Top && rect.Width() > 1; --y, ++n) {
    if (n % 2 == 0) dot(rect.Left, y);
  }
  p.restore();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  // An empty bitmap is skipped. Image() ends the bitmap's own painting first, so its latest
  // drawing is what gets copied.
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return;
  impl_->Painter().drawImage(QPoint(x, y), bitmap.Image());
}

// Works on an inclusive rectangle (right and bottom lowered by one) and restores the exclusive
// form at the end. The brush is forced solid meanwhile, then put back. Example: rect (0, 0, 10,
// 10), width 1 fills row 0 at x 0..8, column 0 at y 0..8, row 9 at x 0..9 and column 9 at y 0..8,
// and leaves rect as (1, 1, 9, 9).
void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width) {
  TBrush& brush = canvas.Brush();
  const TBrush saved = brush;
  brush.Style = TBrushStyle::bsSolid;
  --rect.Bottom;
  --rect.Right;
  for (int i = 0; i < width; ++i) {
    // Top and left edges, then bottom and right, each one pixel wide, like two pen strokes.
    brush.Color = topLeft;
    canvas.FillRect(TRect{rect.Left, rect.Top, rect.Right, rect.Top + 1});
    canvas.FillRect(TRect{rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
    brush.Color = bottomRight;
    canvas.FillRect(TRect{rect.Left, rect.Bottom, rect.Right + 1, rect.Bottom + 1});
    canvas.FillRect(TRect{rect.Right, rect.Top, rect.Right + 1, rect.Bottom});
    rect = InflateRect(rect, -1, -1);
  }
  ++rect.Bottom;
  ++rect.Right;
  brush = saved;
}

}  // namespace plevorin
