// The command glyphs (magnifier, stop sign, folder, disk, spreadsheet, printer, question mark,
// information mark) and the product figure (a weather vane over a globe).
#include <QPainterPath>
#include <QtMath>

#include "art.h"

namespace art {

using linkvane::ButtonArt;

namespace {

// Every glyph is designed on a 32 x 32 grid and scaled into its box.
void Magnifier(QPainter& p) {
  // The handle is drawn before the lens, so the ring covers its upper end. The narrower accent
  // stroke on top leaves (6.5 - 4.2) / 2 = 1.15 units of brown on each side.
  p.setPen(QPen(QColor(0x7a, 0x4a, 0x1c), 6.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19.5, 19.5), QPointF(27.5, 27.5));
  p.setPen(QPen(colour::Accent, 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20.5, 20.5), QPointF(27, 27));
  // Centred up and left of the lens's own centre (13, 13) to suggest light from that side. The
  // glass is translucent, so the button shows through.
  QRadialGradient lens(QPointF(11, 10), 11);
  lens.setColorAt(0, QColor(255, 255, 255, 230));
  lens.setColorAt(1, QColor(0xb8, 0xd8, 0xff, 150));
  p.setBrush(lens);
  p.setPen(QPen(Qt::white, 3.2));
  p.drawEllipse(QPointF(13, 13), 9, 9);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
  // reflection runs from 100 to 170 degrees, along the upper left.
  p.drawArc(QRectF(8, 8, 10, 10), 100 * 16, 70 * 16);
}

void StopSign(QPainter& p) {
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees puts flat sides at the top and bottom. The first corner is (28.9,
    // 21.4) and the second (21.4, 28.9); starting at 0 would stand the sign on a corner.
    const double a = qDegreesToRadians(22.5 + 45.0 * i);
    octagon << QPointF(16 + 14 * qCos(a), 16 + 14 * qSin(a));
  }
  QLinearGradient red(0, 2, 0, 30);
  red.setColorAt(0, QColor(0xf0, 0x5a, 0x4a));
  red.setColorAt(1, QColor(0xb0, 0x22, 0x1a));
  p.setBrush(red);
  // The miter join keeps the corners of the white border sharp.
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolygon(octagon);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(8, 13.5, 16, 5), 1.5, 1.5);
}

// Built from back to front: rear cover with its tab, paper, front cover. The front hides the paper
// from y = 13 down, so 3.5 units of it stay visible.
void Folder(QPainter& p) {
  QPainterPath back;
  back.moveTo(3, 8);
  back.lineTo(12, 8);
  back.lineTo(14.5, 5.5);
  back.lineTo(26, 5.5);
  back.quadTo(27.5, 5.5, 27.5, 7);
  back.lineTo(27.5, 26);
  back.lineTo(3, 26);
  back.closeSubpath();
  p.setPen(QPen(QColor(0x9a, 0x6a, 0x12), 1.2));
  p.setBrush(Vertical(QRectF(0, 5, 32, 21), QColor(0xe8, 0xb0, 0x3a), QColor(0xc8, 0x8a, 0x1e)));
  p.drawPath(back);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6, 9.5, 19, 10));
  QPainterPath front;
  front.moveTo(1.5, 13);
  front.lineTo(26, 13);
  // The front is wider at its top edge than at its foot, so it seems to lean towards the viewer.
  front.lineTo(30.5, 13);
  front.lineTo(27.5, 26.5);
  front.lineTo(3, 26.5);
  front.closeSubpath();
  p.setPen(QPen(QColor(0x9a, 0x6a, 0x12), 1.2));
  p.setBrush(Vertical(QRectF(0, 13, 32, 14), QColor(0xff, 0xd8, 0x6a), QColor(0xf0, 0xb0, 0x38)));
  p.drawPath(front);
}

void Disk(QPainter& p) {
  QPainterPath body;
  body.moveTo(4, 4);
  body.lineTo(24, 4);
  // This slanted edge is the cut corner of the disk.
  body.lineTo(28, 8);
  body.lineTo(28, 28);
  body.lineTo(4, 28);
  body.closeSubpath();
  p.setPen(QPen(QColor(0x0b, 0x1a, 0x2e), 1.2));
  p.setBrush(Vertical(QRectF(4, 4, 24, 24), QColor(0x3a, 0x66, 0xa8), QColor(0x1c, 0x3a, 0x68)));
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd8, 0xdf, 0xe8));
  // Starts at 4.6 because the outline, 1.2 wide and centred on 4, reaches that far. Starting at 4
  // would paint over its inner half.
  p.drawRect(QRectF(9, 4.6, 13, 8));
  p.setBrush(QColor(0x1c, 0x3a, 0x68));
  p.drawRect(QRectF(17.5, 5.6, 3, 6));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(7.5, 16, 17, 10.5), 1, 1);
  p.setPen(QPen(QColor(0x9d, 0xb3, 0xcf), 1));
  p.drawLine(QPointF(10, 19.5), QPointF(22, 19.5));
  p.drawLine(QPointF(10, 22.5), QPointF(22, 22.5));
}

void Sheet(QPainter& p) {
  p.setPen(QPen(QColor(0x55, 0x66, 0x7a), 1.1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 3, 24, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2e, 0x9d, 0x57));
  p.drawRect(QRectF(4.6, 3.6, 22.8, 5));
  p.setPen(QPen(QColor(0xa8, 0xb8, 0xc8), 0.9));
  // Gives rows at 13, 17, 21 and 25, and the next loop gives columns at 11.5, 19 and 26.5, the
  // last just short of the limit of 27.
  for (double y = 13; y < 28; y += 4) p.drawLine(QPointF(4.6, y), QPointF(27.4, y));
  for (double x = 11.5; x < 27; x += 7.5) p.drawLine(QPointF(x, 8.6), QPointF(x, 28.4));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x7a, 0x40));
  // Drawn after the grid to cover it, so the letters stand on a plain ground. The badge sticks out
  // past the sheet's right edge at 28, up to 31.
  p.drawRoundedRect(QRectF(9, 17, 22, 11), 2, 2);
  p.setPen(Qt::white);
  // The height is in grid units, since the painter is already scaled. In Orb's box of 30 it comes
  // to 8.5 * 30 / 32, about 8 pixels.
  p.setFont(Font(8.5, true));
  p.drawText(QRectF(9, 17, 22, 11), Qt::AlignCenter, QStringLiteral("CSV"));
}

void Printer(QPainter& p) {
  p.setPen(QPen(QColor(0x6a, 0x74, 0x82), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 3, 14, 10));
  p.setPen(QPen(QColor(0x2b, 0x33, 0x40), 1.2));
  p.setBrush(Vertical(QRectF(2, 11, 28, 13), QColor(0xe6, 0xea, 0xf0), QColor(0x9c, 0xa6, 0xb4)));
  // Covers the foot of the blank sheet from y = 11, so that sheet seems to stand in the printer.
  p.drawRoundedRect(QRectF(2.5, 11, 27, 13), 2.5, 2.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2b, 0x33, 0x40));
  p.drawRect(QRectF(7, 19.5, 18, 2.5));
  p.setBrush(QColor(0x3c, 0xc0, 0x5a));
  p.drawEllipse(QPointF(25.5, 15), 1.3, 1.3);
  p.setPen(QPen(QColor(0x6a, 0x74, 0x82), 1));
  p.setBrush(Qt::white);
  // Drawn after the dark slot and starting inside it, at 21 between 19.5 and 22, so the printed
  // page seems to come out of it.
  p.drawRect(QRectF(8.5, 21, 15, 8.5));
  p.setPen(QPen(QColor(0x9d, 0xb3, 0xcf), 1));
  p.drawLine(QPointF(11, 24), QPointF(21, 24));
  p.drawLine(QPointF(11, 26.5), QPointF(18, 26.5));
}

void Question(QPainter& p) {
  // The mark is a stroked curve and not a character, so its shape does not depend on an installed
  // font.
  QPainterPath mark;
  mark.moveTo(10, 11.5);
  mark.cubicTo(10, 3.5, 22.5, 3.5, 22.5, 10.5);
  mark.cubicTo(22.5, 15, 16.5, 15.5, 16.5, 20.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 70), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The translated copy leaves mark itself unchanged for the white stroke below. The shadow is
  // also slightly wider, 5 against 4.6.
  p.drawPath(mark.translated(0, 1));
  p.setPen(QPen(Qt::white, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(QPointF(16.5, 27), 3, 3);
  p.setBrush(Qt::white);
  // The hook's round end reaches 20.5 + 2.3 = 22.8 and the dot starts at 26.2 - 2.9 = 23.3, so
  // half a unit keeps them apart. A thicker pen would close the gap.
  p.drawEllipse(QPointF(16.5, 26.2), 2.9, 2.9);
}

void Information(QPainter& p) {
  p.setPen(Qt::NoPen);
  // The first pass draws the complete shadow one unit lower, the second the white letter.
  // Shadowing part by part would darken white parts already drawn.
  for (int pass = 0; pass < 2; ++pass) {
    const double dy = pass == 0 ? 1 : 0;
    p.setBrush(pass == 0 ? QColor(0, 0, 0, 70) : QColor(Qt::white));
    p.drawEllipse(QPointF(16, 6.5 + dy), 3.2, 3.2);
    p.drawRoundedRect(QRectF(13.2, 12 + dy, 5.6, 15), 2.2, 2.2);
    p.drawRoundedRect(QRectF(11, 12 + dy, 6, 3), 1.2, 1.2);
    p.drawRoundedRect(QRectF(11, 24.5 + dy, 10, 3), 1.2, 1.2);
  }
}

}  // namespace

// Maps the 32 x 32 grid onto the box, so the glyph functions need not know their final size. They
// change pen, brush and font freely, and the restore at the end gives the caller its own settings
// back. A box that is not square stretches the glyph.
void DrawCommandGlyph(QPainter& p, ButtonArt art, const QRectF& box) {
  p.save();
  // Moving comes before scaling so that the box's corner is taken in the caller's units; the other
  // way round it would be scaled too.
  p.translate(box.topLeft());
  p.scale(box.width() / 32.0, box.height() / 32.0);
  switch (art) {
    case ButtonArt::NewSearch:
      Magnifier(p);
      break;
    case ButtonArt::Stop:
      StopSign(p);
      break;
    case ButtonArt::Open:
      Folder(p);
      break;
    case ButtonArt::Save:
      Disk(p);
      break;
    case ButtonArt::CSV:
      Sheet(p);
      break;
    case ButtonArt::Print:
      Printer(p);
      break;
    case ButtonArt::Help:
      Question(p);
      break;
    case ButtonArt::About:
      Information(p);
      break;
    // Buttons without a command glyph draw nothing, and the painter is still restored.
    default:
      break;
  }
  p.restore();
}

// Everything is given as a fraction of the radius, so the same code serves the small globe of the
// search dialog and the large one of the figure. The caller's pen, brush and clip come back at the
// end.
void DrawGlobe(QPainter& p, const QPointF& c, double r) {
  p.save();
  QRadialGradient sea(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
  sea.setColorAt(0, QColor(0x8c, 0xc8, 0xff));
  sea.setColorAt(0.45, QColor(0x3a, 0x86, 0xd8));
  sea.setColorAt(1, QColor(0x12, 0x3c, 0x7a));
  // The outline grows with the globe but never drops below one unit: radius 36 gives about 1.6,
  // while radius 10 would give 0.45 and is raised to 1.
  p.setPen(QPen(QColor(0x0a, 0x1c, 0x36), qMax(1.0, r / 22)));
  p.setBrush(sea);
  p.drawEllipse(c, r, r);
  // Meridians and parallels.
  QPainterPath clip;
  clip.addEllipse(c, r, r);
  // Set after the outline, which lies half outside the circle and would be trimmed. It replaces
  // any clip the caller had, until the restore.
  p.setClipPath(clip);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 95), qMax(0.8, r / 30)));
  for (double k : {0.35, 0.7}) p.drawEllipse(c, r * k, r);
  p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
  for (double k : {-0.5, 0.0, 0.5}) {
    const double y = c.y() + r * k;
    // Half the chord at that height: for k = 0.5 it is 0.87 of the radius, so each parallel ends
    // on the globe's edge.
    const double half = r * qSqrt(1 - k * k);
    p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
  }
  // Land masses: soft green blobs.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x5c, 0xc0, 0x6c, 200));
  QPainterPath land;
  land.moveTo(c + QPointF(-r * 0.55, -r * 0.55));
  land.cubicTo(c + QPointF(-r * 0.1, -r * 0.85), c + QPointF(r * 0.15, -r * 0.35),
               c + QPointF(-r * 0.15, -r * 0.1));
  land.cubicTo(c + QPointF(-r * 0.35, r * 0.1), c + QPointF(-r * 0.2, r * 0.45),
               c + QPointF(-r * 0.45, r * 0.55));
  // The last curve returns to the starting point, so the outline is closed without a further call.
  // The eastern shape below does the same.
  land.cubicTo(c + QPointF(-r * 0.85, r * 0.3), c + QPointF(-r * 0.9, -r * 0.2),
               c + QPointF(-r * 0.55, -r * 0.55));
  p.drawPath(land);
  QPainterPath east;
  east.moveTo(c + QPointF(r * 0.3, -r * 0.15));
  east.cubicTo(c + QPointF(r * 0.8, -r * 0.35), c + QPointF(r * 0.95, r * 0.2),
               c + QPointF(r * 0.55, r * 0.6));
  east.cubicTo(c + QPointF(r * 0.35, r * 0.4), c + QPointF(r * 0.1, r * 0.2),
               c + QPointF(r * 0.3, -r * 0.15));
  p.drawPath(east);
  // Gloss.
  QRadialGradient gloss(c - QPointF(r * 0.3, r * 0.5), r * 0.8);
  gloss.setColorAt(0, QColor(255, 255, 255, 150));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  // No pen is active here since the land was drawn, so the gloss gets no outline.
  p.drawEllipse(c, r, r);
  p.restore();
}

// Draws back to front: halo, pole, arms, vane, globe, chain, plinth. The scale is taken separately
// for each axis, so a box with sides other than 113 to 153 distorts the figure. A glow of 0 leaves
// the halo out.
void DrawFigure(QPainter& p, const QRectF& box, double glow) {
  // Designed on a 113 x 153 grid.
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 113.0, box.height() / 153.0);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF globe(56.5, 86);
  const double radius = 36;
  if (glow > 0) {
    QRadialGradient halo(globe, radius + 22);
    // The alpha grows with glow, so 0.5 gives 75; a glow above 1.7 would exceed the limit of 255.
    // The fade begins at 0.55 * 58 = 31.9, hidden behind the globe's radius of 36.
    halo.setColorAt(0.55, QColor(0xff, 0xd0, 0x80, static_cast<int>(150 * glow)));
    halo.setColorAt(1, QColor(0xff, 0xd0, 0x80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(globe, radius + 22, radius + 22);
  }
  // Pole through the globe, up to the vane.
  QLinearGradient metal(53, 0, 60, 0);
  metal.setColorAt(0, QColor(0x9a, 0xa8, 0xb8));
  metal.setColorAt(0.5, QColor(0xf4, 0xf7, 0xfa));
  metal.setColorAt(1, QColor(0x6c, 0x7a, 0x8c));
  p.setPen(Qt::NoPen);
  p.setBrush(metal);
  // Runs from 12 to 132 in one piece. The globe drawn later hides the part from 50 to 122, so the
  // pole seems to pass through it.
  p.drawRect(QRectF(54.5, 12, 4, 120));
  // Compass arms.
  p.setPen(QPen(QColor(0xdc, 0xe4, 0xee), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(30, 40), QPointF(83, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xdc, 0xe4, 0xee));
  p.drawEllipse(QPointF(30, 40), 2.4, 2.4);
  p.drawEllipse(QPointF(83, 40), 2.4, 2.4);
  // The vane: an arrow pointing east with a feathered tail.
  QPainterPath vane;
  // The outline mirrors itself about y = 22: the head spans 13 to 31, the shaft 19.5 to 24.5 and
  // the tail 11 to 33. Move points in pairs to keep it even.
  vane.moveTo(101, 22);
  vane.lineTo(86, 13);
  vane.lineTo(88, 19.5);
  vane.lineTo(22, 19.5);
  vane.lineTo(13, 11);
  vane.lineTo(6, 11);
  vane.lineTo(13, 22);
  vane.lineTo(6, 33);
  vane.lineTo(13, 33);
  vane.lineTo(22, 24.5);
  vane.lineTo(88, 24.5);
  vane.lineTo(86, 31);
  vane.closeSubpath();
  p.setPen(QPen(QColor(0x6e, 0x3c, 0x08), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient gold(0, 11, 0, 33);
  gold.setColorAt(0, colour::AccentLight);
  gold.setColorAt(0.5, colour::Accent);
  gold.setColorAt(1, QColor(0xc0, 0x6a, 0x10));
  p.setBrush(gold);
  p.drawPath(vane);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf4, 0xf7, 0xfa));
  // The hub sits on the pole's centre line, x = 56.5, and hides where the shaft crosses it.
  p.drawEllipse(QPointF(56.5, 22), 3.2, 3.2);
  DrawGlobe(p, globe, radius);
  // Two chain links around the globe's equator: the links the program counts.
  p.setBrush(Qt::NoBrush);
  // Both shadows are drawn before both links, so no shadow falls on the light strokes.
  for (int pass = 0; pass < 2; ++pass) {
    const QColor c = pass == 0 ? QColor(0x3a, 0x22, 0x05, 160) : colour::AccentLight;
    p.setPen(QPen(c, pass == 0 ? 5 : 3.4));
    const double dy = pass == 0 ? 1 : 0;
    // The corner radius is half the height of 15, which makes the ends full half circles. The
    // links span 28 to 60 and 52 to 84, and overlap by 8 units to look joined.
    p.drawRoundedRect(QRectF(28, 98 + dy, 32, 15), 7.5, 7.5);
    p.drawRoundedRect(QRectF(52, 98 + dy, 32, 15), 7.5, 7.5);
  }
  // Plinth.
  p.setPen(QPen(QColor(0x0a, 0x1c, 0x36), 1));
  p.setBrush(Vertical(QRectF(30, 130, 53, 16), QColor(0xd4, 0xdd, 0xe8), QColor(0x7a, 0x8a, 0x9e)));
  p.drawRoundedRect(QRectF(32, 132, 49, 13), 4, 4);
  p.setBrush(Vertical(QRectF(42, 124, 29, 9), QColor(0xe8, 0xee, 0xf4), QColor(0x9a, 0xa8, 0xb8)));
  // The upper step comes after the base and reaches down to 133, so it covers the middle of the
  // base's top edge at 132 and the foot of the pole.
  p.drawRoundedRect(QRectF(44, 125, 25, 8), 2.5, 2.5);
  p.restore();
}

}  // namespace art
