// Shared drawing helpers of the artwork generator.
#include "art.h"
#include "ui/fonts.h"

namespace art {

// Stateless helpers for the pictures: they make fonts, gradients and blank canvases, paint text
// and grey out an image, and the images they return are premultiplied.
QFont Font(double pixelHeight, bool bold) {
  QFont font = linkvane::ProgramFont(static_cast<int>(pixelHeight), bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QLinearGradient Vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

void ShadowText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& colour,
                const QColor& shadow) {
  // The shadow goes first, one pixel lower, so that the text covers it; the painter keeps the text
  // colour as its pen.
  p.setPen(shadow);
  p.drawText(r.translated(0, 1), flags, text);
  p.setPen(colour);
  p.drawText(r, flags, text);
}

QImage NewImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

QImage Greyed(const QImage& image, double lighten) {
  // Without premultiplied alpha, qGray sees the true colours of half-transparent pixels.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x];
      int grey = qGray(c);
      // 0 keeps the grey and 1 gives white: 100 with 0.5 becomes 177.
      grey = static_cast<int>(grey + (255 - grey) * lighten);
      line[x] = qRgba(grey, grey, grey, qAlpha(c));
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace art
