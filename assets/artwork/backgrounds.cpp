// The window pictures: the main window (800 x 600), the search dialog (400 x 220), the splash
// window (336 x 204), the sort arrows and the application icon.
#include <QFontMetricsF>
#include <QPainterPath>

#include "art.h"

namespace art {

namespace {

// The product name: "Link" in white, "vane" in the accent colour.
void ProductName(QPainter& p, QPointF baseline, double pixelHeight) {
  // The darker copy goes down first as one whole word, one pixel right and two down, and the
  // coloured parts cover it. "vane" starts at the measured advance of "Link", so the two parts
  // join up at any pixel height.
  const QFont font = Font(pixelHeight, true);
  p.setFont(font);
  const QFontMetricsF m(font);
  const QString link = QStringLiteral("Link");
  p.setPen(QColor(0, 0, 0, 110));
  p.drawText(baseline + QPointF(1, 2), QStringLiteral("Linkvane"));
  p.setPen(Qt::white);
  p.drawText(baseline, link);
  p.setPen(colour::AccentLight);
  p.drawText(baseline + QPointF(m.horizontalAdvance(link), 0), QStringLiteral("vane"));
}

// Draws just the cross, with no box behind it. The arms reach 4 pixels from the centre of r, the
// same offsets CaptionButton uses, so keep the two in step.
void Close(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(255, 255, 255, 210), 2, Qt::SolidLine, Qt::RoundCap));
  const QPointF c = r.center();
  p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
  p.drawLine(c + QPointF(4, -4), c + QPointF(-4, 4));
}

struct ColumnTitle {
  const char* text;
  int left, width;  // the click area over the title
  // ColumnTitles ends the title's text 3 pixels before this position.
  int arrowX;       // where the column's sort arrows stand
};

// Neighbouring click areas share one pixel column: "Links" ends at 152 + 217 = 369, while "SE
// Rank" starts at 368.
constexpr ColumnTitle Titles[] = {
    {"Links", 152, 217, 200},     {"SE Rank", 368, 57, 404},         {"Owner Email", 424, 161, 504},
    {"Alexa Rank", 584, 97, 656}, {"Link Popularity", 680, 97, 744},
};

// The bar fills rows 160 to 193, directly below the tab strip (122 + 38 = 160) and above the
// table's frame, which starts in row 194.
void ColumnTitles(QPainter& p) {
  const QRectF bar(150, 160, 640, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(bar, QColor(0xee, 0xf3, 0xfa), QColor(0xc6, 0xd5, 0xe8)));
  p.drawRect(bar);
  p.setPen(QColor(0x8a, 0xa2, 0xc2));
  // The half-pixel coordinate centres a one pixel pen on a pixel row. With anti-aliasing, a whole
  // number would smear the line over two rows at half strength.
  p.drawLine(QPointF(150, 193.5), QPointF(790, 193.5));
  p.setPen(QColor(255, 255, 255, 200));
  p.drawLine(QPointF(150, 160.5), QPointF(790, 160.5));
  const QFont font = Font(11, true);
  const QFontMetricsF m(font);
  p.setFont(font);
  for (const ColumnTitle& t : Titles) {
    // The first column begins at 152, beside the bar's own edge, and gets no divider. The others
    // get a dark line with a light one to its right, which looks like an engraved groove.
    if (t.left > 152) {
      p.setPen(QColor(0x9d, 0xb3, 0xcf));
      p.drawLine(QPointF(t.left + 0.5, 165), QPointF(t.left + 0.5, 189));
      p.setPen(QColor(255, 255, 255, 220));
      p.drawLine(QPointF(t.left + 1.5, 165), QPointF(t.left + 1.5, 189));
    }
    const QString text = QString::fromLatin1(t.text);
    const double x = t.left + 6;
    // For "SE Rank", x is 368 + 6 = 374 and the room is 404 - 3 - 374 = 27 pixels; for "Owner
    // Email" it is 504 - 3 - 430 = 71.
    const double room = t.arrowX - 3 - x;
    p.setPen(colour::Ink);
    if (m.horizontalAdvance(text) <= room) {
      p.drawText(QRectF(x, 160, room + 20, 34), Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
      // Too long for the room left of its arrow: two lines, split at the blank.
      p.drawText(QRectF(x, 160, room + 20, 34), Qt::AlignLeft | Qt::AlignVCenter,
                 QString(text).replace(QLatin1Char(' '), QLatin1Char('\n')));
    }
  }
}

}  // namespace

// Paints from back to front, so the order of the blocks matters: the sheet lies over the gradient,
// and the strip, titles and table lie over the sheet. ButtonPicture can cut its button grounds out
// of such a picture, so a changed colour or position here also shows around the buttons. Passing
// false leaves a ground without the figure, on which a shifted figure can be drawn without the
// unshifted one showing.
QImage MainBackground(bool withFigure) {
  QImage image = NewImage(800, 600, colour::Navy);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF all(0, 0, 800, 600);
  p.fillRect(all, Vertical(all, colour::NavyLight, colour::Night));
  // Title area: a glossy band with the product name beside the figure.
  const QRectF title(0, 0, 800, 80);
  p.fillRect(title, Vertical(title, QColor(0x2c, 0x5a, 0x94), colour::Navy));
  // The white veil fades from alpha 40 to 8 and then stops at row 36. That small step is what
  // makes the band look glossy.
  p.fillRect(QRectF(0, 0, 800, 36),
             Vertical(QRectF(0, 0, 800, 36), QColor(255, 255, 255, 40), QColor(255, 255, 255, 8)));
  p.setPen(colour::Accent);
  // Starts at 118 to stay clear of the figure, whose box ends at 2 + 113 = 115.
  p.drawLine(QPointF(118, 79.5), QPointF(800, 79.5));
  ProductName(p, QPointF(128, 50), 36);
  p.setFont(Font(11, false));
  p.setPen(colour::Sky);
  p.drawText(QPointF(131, 68), QStringLiteral("Search engine results with their link popularity"));
  // Caption glyphs behind the minimise and close buttons.
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(QRectF(738.5, 3.5, 58, 31), 6, 6);
  p.setPen(QPen(QColor(255, 255, 255, 210), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(749, 22), QPointF(759, 22));
  Close(p, QRectF(770, 7, 23, 24));
  // The figure of the title area.
  if (withFigure) DrawFigure(p, QRectF(2, 2, 113, 153), 0);
  // Work area: a light sheet holding the engine line, the tab strip and the table.
  QPainterPath sheet;
  sheet.addRoundedRect(QRectF(145.5, 82.5, 650, 489), 6, 6);
  p.setPen(QPen(colour::Night, 1));
  p.setBrush(Vertical(QRectF(145, 82, 650, 489), colour::Paper, colour::PaperShade));
  p.drawPath(sheet);
  p.setFont(Font(11, true));
  p.setPen(colour::Steel);
  p.drawText(QPointF(152, 118), QStringLiteral("Search results"));
  // Tab strip behind the two view buttons.
  const QRectF strip(150, 122, 640, 38);
  p.setPen(Qt::NoPen);
  // The gradient starts at alpha 0, so the strip has no visible upper edge and grows out of the
  // sheet.
  p.setBrush(Vertical(strip, QColor(0xdc, 0xe6, 0xf2, 0), QColor(0xc0, 0xcf, 0xe2)));
  p.drawRect(strip);
  p.setPen(QColor(0x8a, 0xa2, 0xc2));
  p.drawLine(QPointF(150, 159.5), QPointF(790, 159.5));
  // Column titles over the table's frame.
  ColumnTitles(p);
  p.setPen(QPen(QColor(0x7f, 0x97, 0xb5), 1));
  p.setBrush(Qt::white);
  // With the one pixel pen the frame covers columns 149 to 790 and rows 194 to 570, which leaves a
  // white area of 640 x 375 inside it.
  p.drawRect(QRectF(149.5, 194.5, 641, 376));
  // Left-hand panel behind the eight command buttons.
  const QRectF panel(5.5, 151.5, 141, 277);
  p.setPen(QPen(QColor(0x4a, 0x78, 0xb0), 1));
  p.setBrush(Vertical(panel, QColor(0x24, 0x4c, 0x80), QColor(0x16, 0x32, 0x58)));
  p.drawRoundedRect(panel, 8, 8);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(Qt::NoBrush);
  // One pixel further in, the corner radius drops from 8 to 7 as well, so the two outlines stay
  // parallel round the corners.
  p.drawRoundedRect(panel.adjusted(1, 1, -1, -1), 7, 7);
  // Below the panel: the program's short legend.
  p.setFont(Font(11, true));
  p.setPen(colour::Sky);
  p.drawText(QRectF(8, 440, 134, 16), Qt::AlignHCenter, QStringLiteral("Linkvane 1.0"));
  p.setFont(Font(10, false));
  p.setPen(QColor(0x8f, 0xaa, 0xcc));
  p.drawText(QRectF(10, 458, 130, 90), Qt::AlignHCenter | Qt::TextWordWrap,
             QStringLiteral("Links, engine rank, owner e-mail, Alexa rank and link popularity"));
  // Status band along the bottom edge.
  const QRectF band(0, 574, 800, 26);
  p.setPen(Qt::NoPen);
  p.fillRect(band, Vertical(band, colour::Steel, colour::Navy));
  p.setPen(colour::Accent);
  p.drawLine(QPointF(0, 574.5), QPointF(800, 574.5));
  // Window edge.
  p.setPen(QPen(colour::Night, 1));
  p.setBrush(Qt::NoBrush);
  // Drawn last, because the bands above run to the picture's borders and would cover the edge. The
  // pen fills the outermost pixels, 0 and 799 across, 0 and 599 down.
  p.drawRect(QRectF(0.5, 0.5, 799, 599));
  return image;
}

// The title bar takes rows 0 to 31 and the body starts at 32, so the two gradients meet without
// overlapping.
QImage SearchBackground() {
  QImage image = NewImage(400, 220, colour::Paper);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF body(0, 32, 400, 188);
  p.fillRect(body, Vertical(body, QColor(0xf6, 0xf9, 0xfc), QColor(0xe0, 0xe8, 0xf2)));
  const QRectF bar(0, 0, 400, 32);
  p.fillRect(bar, Vertical(bar, QColor(0x2f, 0x64, 0xa4), colour::Navy));
  p.fillRect(QRectF(0, 0, 400, 15), QColor(255, 255, 255, 28));
  p.setPen(colour::Accent);
  p.drawLine(QPointF(0, 31.5), QPointF(400, 31.5));
  DrawGlobe(p, QPointF(18, 16), 10);
  p.setFont(Font(13, true));
  ShadowText(p, QRectF(35, 0, 200, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Search Option"),
             Qt::white, QColor(0, 0, 0, 110));
  Close(p, QRectF(372, 4, 23, 24));
  // Frames behind START and CLOSE.
  for (int top : {40, 72}) {
    // The frames stand edge to edge: a top of 40 gives rows 36 to 67, and a top of 72 gives rows
    // 68 to 99.
    const QRectF frame(324.5, top - 3.5, 67, 31);
    p.setPen(QPen(QColor(0x9d, 0xb3, 0xcf), 1));
    p.setBrush(QColor(0xd2, 0xdd, 0xea));
    p.drawRoundedRect(frame, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(frame.left() + 4, frame.bottom() + 1), QPointF(frame.right() - 4, frame.bottom() + 1));
  }
  // The mode part below the numbers.
  p.setPen(QColor(0xb4, 0xc6, 0xdc));
  p.drawLine(QPointF(12, 122.5), QPointF(388, 122.5));
  p.setPen(QColor(255, 255, 255));
  // The white line right below the darker one turns the divider into a groove.
  p.drawLine(QPointF(12, 123.5), QPointF(388, 123.5));
  p.setPen(QPen(colour::Night, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 399, 219));
  return image;
}

QImage SplashPicture() {
  QImage image = NewImage(336, 204, colour::Navy);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF all(0, 0, 336, 204);
  p.fillRect(all, Vertical(all, QColor(0x2c, 0x5a, 0x94), colour::Night));
  // The light is centred behind the figure's left half and fades to alpha 0 at 140 pixels. Beyond
  // that radius the last colour continues, so filling the whole picture leaves the rest unchanged.
  QRadialGradient light(QPointF(60, 90), 140);
  light.setColorAt(0, QColor(0x6a, 0xa8, 0xf0, 110));
  light.setColorAt(1, QColor(0x6a, 0xa8, 0xf0, 0));
  p.fillRect(all, light);
  // 102 / 113 and 138 / 153 are both about 0.90, so the figure keeps its proportions.
  DrawFigure(p, QRectF(4, 22, 102, 138), 0.5);
  ProductName(p, QPointF(112, 62), 38);
  p.setFont(Font(11, false));
  p.setPen(colour::Sky);
  p.drawText(QPointF(114, 84), QStringLiteral("Search results and link popularity"));
  p.setPen(colour::Accent);
  p.drawLine(QPointF(114, 96.5), QPointF(322, 96.5));
  // The light panel for "Built by" and the maker's name.
  const QRectF panel(104.5, 122.5, 222, 70);
  p.setPen(QPen(QColor(0x0a, 0x1c, 0x36), 1));
  p.setBrush(Vertical(panel, QColor(0xfa, 0xfc, 0xfe), QColor(0xdc, 0xe6, 0xf2)));
  p.drawRoundedRect(panel, 6, 6);
  p.setFont(Font(10, false));
  p.setPen(QColor(0x6a, 0x7f, 0x9c));
  // The version takes the foot of the panel from y = 170. The part above it stays blank here for
  // the text named in the comment above.
  p.drawText(QRectF(112, 170, 208, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Version 1.0"));
  p.setPen(QPen(colour::Night, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 335, 203));
  return image;
}

// The ground stays transparent, so the arrow can lie over the title bar. Both directions fill the
// same bounds, x 5 to 10 and y 5.5 to 9.5, so changing the direction does not move the arrow.
QImage SortArrow(bool up) {
  QImage image = NewImage(15, 15);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour::Arrow);
  // 5 pixels wide, 4 high, centred.
  QPolygonF triangle;
  if (up) {
    triangle << QPointF(5, 9.5) << QPointF(10, 9.5) << QPointF(7.5, 5.5);
  } else {
    triangle << QPointF(5, 5.5) << QPointF(10, 5.5) << QPointF(7.5, 9.5);
  }
  p.drawPolygon(triangle);
  return image;
}

QImage ApplicationIcon() {
  QImage image = NewImage(64, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour::Night, 1));
  p.setBrush(Vertical(QRectF(0, 0, 64, 64), QColor(0x2f, 0x64, 0xa4), colour::Navy));
  p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 12, 12);
  // The box is centred across, (64 - 42) / 2 = 11, and scales both axes by about 0.37, which keeps
  // the figure undistorted.
  DrawFigure(p, QRectF(11, 4, 42, 57), 0);
  return image;
}

}  // namespace art
