// The artwork generator's drawing kit: one palette, the fonts, and the drawing functions of
// every picture. Each picture is drawn with QPainter, anti-aliased, from these pieces only.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "ui/artwork.h"

namespace art {

// The palette: a deep navy frame, steel-blue controls, a light work area and one warm accent.
namespace colour {
inline const QColor Night(0x0c, 0x1b, 0x30);
inline const QColor Navy(0x15, 0x30, 0x54);
inline const QColor NavyLight(0x22, 0x47, 0x78);
inline const QColor Steel(0x2d, 0x62, 0x9f);
inline const QColor Bright(0x45, 0x8d, 0xdc);
inline const QColor Sky(0xa8, 0xc8, 0xee);
inline const QColor Paper(0xf2, 0xf6, 0xfb);
inline const QColor PaperShade(0xdc, 0xe6, 0xf2);
inline const QColor Rule(0x9d, 0xb3, 0xcf);
inline const QColor Ink(0x17, 0x2c, 0x4a);
inline const QColor Accent(0xf3, 0x9c, 0x2f);
inline const QColor AccentLight(0xff, 0xd0, 0x80);
inline const QColor Alert(0xd6, 0x3c, 0x30);
inline const QColor Arrow(0x1f, 0x5f, 0xc4);
}  // namespace colour

QFont Font(double pixelHeight, bool bold);
QLinearGradient Vertical(const QRectF& r, const QColor& top, const QColor& bottom);
void ShadowText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& colour,
                const QColor& shadow);
QImage NewImage(int width, int height, const QColor& fill = Qt::transparent);
QImage Greyed(const QImage& image, double lighten);

// Glyphs of the commands, drawn into the square box.
void DrawCommandGlyph(QPainter& p, linkvane::ButtonArt art, const QRectF& box);
// The product's figure: a weather vane over a globe, fitted into box.
void DrawFigure(QPainter& p, const QRectF& box, double glow);
void DrawGlobe(QPainter& p, const QPointF& centre, double radius);

// The three window pictures.
QImage MainBackground(bool withFigure = true);
QImage SearchBackground();
QImage SplashPicture();
QImage SortArrow(bool up);
QImage ApplicationIcon();

// One look of one button, drawn over the part of its window's picture that it covers.
QImage ButtonPicture(linkvane::ButtonArt art, linkvane::ButtonLook look, const QImage& windowPicture);

}  // namespace art
