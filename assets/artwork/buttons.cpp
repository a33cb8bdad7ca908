// The five looks of every button. Each picture starts as a copy of the window picture under
// the button, so the buttons sit on their window seamlessly without colour keys.
#include <QFontMetricsF>
#include <QPainterPath>

#include "art.h"

namespace art {

using linkvane::ButtonArt;
using linkvane::ButtonArtInfoFor;
using linkvane::ButtonLook;

namespace {

// A round, glossy command button with its glyph.
void Orb(QPainter& p, ButtonArt art, ButtonLook look, const QSizeF& size) {
  // The radius is fixed and does not follow the size. With its halo the button needs 2 * (24 + 5)
  // = 58 pixels each way; a smaller picture would cut the halo off.
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  const double r = 24;
  const bool disabled = look == ButtonLook::Disabled;
  const bool pressed = look == ButtonLook::Pressed;
  const bool down = look == ButtonLook::Down;
  const bool hot = look == ButtonLook::Highlight;
  // The body, rim and glyph move down a pixel while the drop shadow stays put, which makes the
  // button look pushed in.
  const QPointF shift = pressed || down ? QPointF(0, 1) : QPointF(0, 0);
  // Drop shadow and halo.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, pressed ? 50 : 90));
  p.drawEllipse(c + QPointF(0, 2), r + 1.5, r + 1.5);
  if (hot || down) {
    QRadialGradient halo(c, r + 5);
    const QColor glow = hot ? colour::AccentLight : colour::Accent;
    // The fade starts at 0.75 * 29 = 21.75, underneath the body's radius of 24. What shows outside
    // the body has therefore already dropped to an alpha of about 150.
    halo.setColorAt(0.75, QColor(glow.red(), glow.green(), glow.blue(), 220));
    halo.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
    p.setBrush(halo);
    p.drawEllipse(c, r + 5, r + 5);
  }
  // Body.
  QColor top = colour::Bright, bottom = QColor(0x1a, 0x44, 0x7a);
  // The look has a single value, so at most one of these four lines applies; the normal look keeps
  // the colours set above.
  if (hot) top = QColor(0x6c, 0xb0, 0xf6), bottom = QColor(0x22, 0x58, 0x98);
  if (pressed) top = QColor(0x25, 0x5a, 0x96), bottom = QColor(0x12, 0x2e, 0x54);
  if (down) top = QColor(0x2c, 0x60, 0x9c), bottom = QColor(0x18, 0x3a, 0x66);
  if (disabled) top = QColor(0x9a, 0xa4, 0xb2), bottom = QColor(0x5a, 0x64, 0x72);
  // The light centre sits half a radius above the middle. The lower rim is then 1.5 * r = 36 away
  // from it, out of 38.4, so it comes close to the bottom colour.
  QRadialGradient body(c + shift - QPointF(0, r * 0.5), r * 1.6);
  body.setColorAt(0, top);
  body.setColorAt(1, bottom);
  p.setPen(QPen(down ? colour::Accent : colour::Night, down ? 2 : 1.2));
  p.setBrush(body);
  p.drawEllipse(c + shift, r, r);
  p.setPen(QPen(QColor(255, 255, 255, disabled ? 40 : 70), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c + shift, r - 2, r - 2);
  // Glyph, greyed on a separate layer for the disabled look.
  const double g = 30;
  // The glyph gets its own transparent layer because Greyed works on a whole image and must not
  // touch the window picture. The opacity also then applies to the finished glyph and not to each
  // overlapping shape in it.
  QImage layer = NewImage(static_cast<int>(size.width()), static_cast<int>(size.height()));
  {
    // The inner block ends this painter before the layer is read below.
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setRenderHint(QPainter::TextAntialiasing);
    // A pressed glyph moves by (0.5, 1.5) in total, the shift included, and a down glyph by (0,
    // 1).
    const QPointF at = c + shift + (pressed ? QPointF(0.5, 0.5) : QPointF(0, 0));
    DrawCommandGlyph(lp, art, QRectF(at.x() - g / 2, at.y() - g / 2, g, g));
  }
  if (disabled) layer = Greyed(layer, 0.25);
  p.setOpacity(disabled ? 0.7 : 1.0);
  p.drawImage(0, 0, layer);
  // Put back to full, or the gloss would be drawn through the disabled look's opacity too.
  p.setOpacity(1.0);
  // Gloss over the upper half.
  if (!pressed) {
    QLinearGradient gloss(c.x(), c.y() - r, c.x(), c.y());
    gloss.setColorAt(0, QColor(255, 255, 255, disabled ? 70 : 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The ellipse is narrower than the body, 1.44 * 24 = 34.56 pixels against 48, and ends just
    // below the middle, where the gradient has already faded out.
    p.drawEllipse(QRectF(c.x() - r * 0.72, c.y() - r * 0.92 + shift.y(), r * 1.44, r * 0.95));
  }
}

// A view tab reading its caption: the down look is the tab on show, joined to the titles.
void Tab(QPainter& p, const QString& caption, ButtonLook look, const QSizeF& size) {
  const bool active = look == ButtonLook::Down;
  // The shape is as high as the picture but starts lower, so its bottom edge falls outside and is
  // cut off, leaving the tab open towards the titles. An inactive tab starts 4 pixels further down
  // and seems to stand behind the active one.
  const QRectF shape(1.5, active ? 1.5 : 5.5, size.width() - 3, size.height());
  QPainterPath path;
  path.addRoundedRect(shape, 7, 7);
  QColor top(0xb4, 0xc6, 0xdc), bottom(0x95, 0xad, 0xcb), text(0x24, 0x40, 0x66);
  if (look == ButtonLook::Highlight)
    top = QColor(0xd8, 0xe5, 0xf4), bottom = QColor(0xb2, 0xc7, 0xe0), text = colour::Ink;
  if (look == ButtonLook::Pressed)
    top = QColor(0x8a, 0xa3, 0xc4), bottom = QColor(0x7a, 0x94, 0xb8), text = colour::Night;
  // The lower colour is the one ColumnTitles starts its bar with, so the active tab runs into the
  // title bar without a step.
  if (active) top = Qt::white, bottom = QColor(0xee, 0xf3, 0xfa), text = colour::Ink;
  if (look == ButtonLook::Disabled)
    top = QColor(0xc8, 0xcc, 0xd2), bottom = QColor(0xb4, 0xb9, 0xc0), text = QColor(0x84, 0x8a, 0x94);
  p.setPen(QPen(QColor(0x6f, 0x8b, 0xb0), 1));
  p.setBrush(Vertical(shape, top, bottom));
  p.drawPath(path);
  if (active) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Accent);
    p.drawRoundedRect(QRectF(8, 2, size.width() - 16, 2.5), 1, 1);
  } else {
    // Same colour as the line MainBackground draws under the tab strip. The active tab leaves it
    // out, which opens it to the bar below.
    p.setPen(QColor(0x8a, 0xa2, 0xc2));
    p.drawLine(QPointF(0, size.height() - 0.5), QPointF(size.width(), size.height() - 0.5));
  }
  p.setFont(Font(11, true));
  const double dy = active ? 0 : 2;
  // The box of an inactive tab loses at the top the 2 pixels it starts lower, so the caption's
  // centre moves down by 1. Pressing moves the whole box down one more.
  const QRectF textBox(0, dy + (look == ButtonLook::Pressed ? 1 : 0), size.width(), size.height() - dy);
  ShadowText(
      p, textBox, Qt::AlignCenter, caption, text,
      active || look == ButtonLook::Highlight ? QColor(255, 255, 255, 200) : QColor(255, 255, 255, 90));
}

// Small square caption buttons: minimise and the close cross.
void CaptionButton(QPainter& p, bool close, ButtonLook look, const QSizeF& size) {
  // Both sides come from the width to keep the box square: a picture 23 wide gives a box of 20 x
  // 20, whatever its height.
  const QRectF box(1.5, 1.5, size.width() - 3, size.width() - 3);
  QColor top(0x3a, 0x6c, 0xaa), bottom(0x1a, 0x3a, 0x66);
  if (look == ButtonLook::Highlight) {
    // The close button turns red when highlighted or pressed, while minimise stays blue.
    top = close ? QColor(0xf0, 0x6a, 0x5a) : colour::Bright;
    bottom = close ? QColor(0xb8, 0x2a, 0x20) : colour::Steel;
  }
  if (look == ButtonLook::Pressed) {
    top = close ? QColor(0x9a, 0x22, 0x1a) : QColor(0x16, 0x32, 0x58);
    bottom = close ? QColor(0x7a, 0x18, 0x12) : colour::Night;
  }
  if (look == ButtonLook::Down) top = colour::Accent, bottom = QColor(0xb8, 0x68, 0x12);
  if (look == ButtonLook::Disabled) top = QColor(0x8a, 0x94, 0xa2), bottom = QColor(0x5a, 0x64, 0x72);
  p.setPen(QPen(colour::Night, 1));
  p.setBrush(Vertical(box, top, bottom));
  p.drawRoundedRect(box, 4, 4);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
  const QPointF c = box.center() + (look == ButtonLook::Pressed ? QPointF(0.5, 0.5) : QPointF(0, 0));
  const QColor ink = look == ButtonLook::Disabled ? QColor(0xc8, 0xcc, 0xd2) : QColor(Qt::white);
  p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
  if (close) {
    p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
    p.drawLine(c + QPointF(4, -4), c + QPointF(-4, 4));
  } else {
    // Lies 4 pixels below the centre, level with the lower ends of the cross.
    p.drawLine(c + QPointF(-5, 4), c + QPointF(5, 4));
  }
}

// The dialog's text buttons: START in the accent colour, CLOSE in steel blue.
void TextButton(QPainter& p, const QString& caption, bool primary, ButtonLook look, const QSizeF& size) {
  const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
  QColor top = primary ? QColor(0xff, 0xb8, 0x5a) : QColor(0x5c, 0x9a, 0xe0);
  QColor bottom = primary ? QColor(0xd8, 0x7a, 0x14) : QColor(0x22, 0x52, 0x90);
  if (look == ButtonLook::Highlight) {
    top = top.lighter(115);
    bottom = bottom.lighter(120);
  }
  // Turning the gradient upside down puts the dark end on top, which reads as a sunken button.
  if (look == ButtonLook::Pressed) std::swap(top, bottom);
  // The order counts: top must take the old bottom colour before bottom is darkened.
  if (look == ButtonLook::Down) top = bottom, bottom = bottom.darker(130);
  if (look == ButtonLook::Disabled) top = QColor(0xc4, 0xca, 0xd2), bottom = QColor(0x9a, 0xa2, 0xae);
  p.setPen(QPen(look == ButtonLook::Down ? colour::Night : QColor(0x2a, 0x3a, 0x52),
                look == ButtonLook::Down ? 1.6 : 1));
  p.setBrush(Vertical(box, top, bottom));
  p.drawRoundedRect(box, 5, 5);
  // The light upper half would make a pressed or disabled button look raised, so these two go
  // without it.
  if (look != ButtonLook::Pressed && look != ButtonLook::Disabled) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, look == ButtonLook::Highlight ? 90 : 60));
    p.drawRoundedRect(QRectF(2, 1.5, size.width() - 4, size.height() / 2 - 1), 4, 4);
  }
  p.setFont(Font(11, true));
  const QRectF textBox = look == ButtonLook::Pressed ? box.translated(0.5, 1) : box;
  const QColor ink = look == ButtonLook::Disabled ? QColor(0xee, 0xf0, 0xf3) : QColor(Qt::white);
  ShadowText(p, textBox, Qt::AlignCenter, caption, ink,
             QColor(0, 0, 0, look == ButtonLook::Disabled ? 40 : 110));
}

void Figure(QPainter& p, ButtonLook look, const QSizeF& size) {
  // The window picture already shows the figure; the looks repaint it with their changes.
  QImage layer = NewImage(static_cast<int>(size.width()), static_cast<int>(size.height()));
  {
    QPainter lp(&layer);
    const double glow = look == ButtonLook::Highlight ? 0.9 : look == ButtonLook::Down ? 0.5 : 0;
    const double dy = look == ButtonLook::Pressed || look == ButtonLook::Down ? 1.5 : 0;
    // DrawFigure turns on anti-aliasing itself, so this painter needs no hints. The box starts at
    // dy with its full height, so a shifted figure keeps its scale.
    DrawFigure(lp, QRectF(0, dy, size.width(), size.height()), glow);
  }
  if (look == ButtonLook::Disabled) layer = Greyed(layer, 0.2);
  if (look == ButtonLook::Pressed) {
    QPainter lp(&layer);
    // This mode paints just where the layer already has pixels and keeps their alpha. A plain fill
    // would lay a dark rectangle over the ground around the figure as well.
    lp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    lp.fillRect(layer.rect(), QColor(0, 0, 0, 50));
  }
  p.drawImage(0, 0, layer);
}

}  // namespace

// Cuts the button's rectangle out of the window picture, draws the look over it and returns the
// result. The picture must be that of the window the button belongs to, since the position from
// ButtonArtInfoFor is used in it directly.
QImage ButtonPicture(ButtonArt art, ButtonLook look, const QImage& windowPicture) {
  const linkvane::ButtonArtInfo& info = ButtonArtInfoFor(art);
  QImage image = windowPicture.copy(info.x, info.y, info.width, info.height)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QSizeF size(info.width, info.height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  switch (art) {
    case ButtonArt::MainClose:
    case ButtonArt::DialogClose:
      CaptionButton(p, true, look, size);
      break;
    case ButtonArt::MainMinimise:
      CaptionButton(p, false, look, size);
      break;
    case ButtonArt::Linkvane:
      Figure(p, look, size);
      break;
    case ButtonArt::Incoming:
      Tab(p, QStringLiteral("INCOMING LINKS"), look, size);
      break;
    case ButtonArt::Outgoing:
      Tab(p, QStringLiteral("OUTGOING LINKS"), look, size);
      break;
    case ButtonArt::DialogStart:
      TextButton(p, QStringLiteral("START"), true, look, size);
      break;
    case ButtonArt::DialogCancel:
      TextButton(p, QStringLiteral("CLOSE"), false, look, size);
      break;
    // The command buttons end up here, and DrawCommandGlyph picks the glyph from art. A new
    // ButtonArt value without a case of its own would become a round button with no glyph.
    default:
      Orb(p, art, look, size);
      break;
  }
  // Painting has to end before the image is converted.
  p.end();
  // Opaque pictures: the buttons are drawn without a colour key.
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
