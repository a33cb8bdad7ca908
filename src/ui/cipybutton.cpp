// TCIPYButton: the look chosen for every pointer and mouse reaction, drawn at once, and the
// resting look on every ordinary repaint.
#include "ui/cipybutton.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace linkvane {

namespace {

SoundPlayer* soundPlayerOverride = nullptr;

QPixmap EmptyPicture() {
  QPixmap picture(100, 100);
  picture.fill(Qt::white);
  return picture;
}

}  // namespace

TCIPYButton::TCIPYButton(QWidget* parent)
    : QWidget(parent),
      downBitmap_(EmptyPicture()),
      defaultBitmap_(EmptyPicture()),
      pressedBitmap_(EmptyPicture()),
      highlightBitmap_(EmptyPicture()),
      disabledBitmap_(EmptyPicture()) {
  // A press on the button, enabled or not, must never reach the skinned window below it,
  // which would take it for the start of a window drag.
  setAttribute(Qt::WA_NoMousePropagation);
  setFocusPolicy(Qt::NoFocus);
  ApplyAutoSize();
}

TCIPYButton::~TCIPYButton() = default;

void TCIPYButton::SetSoundPlayerOverride(SoundPlayer* player) {
  soundPlayerOverride = player;
}

void TCIPYButton::CopyPicture(QPixmap& target, const QPixmap& source) {
  target = source.copy();
}

void TCIPYButton::setDefaultBitmap(const QPixmap& picture) {
  CopyPicture(defaultBitmap_, picture);
  if (!disabledBitmapAssigned_ && !disabledBitmap_.isNull() && !picture.isNull()) {
    // Drawn into the corner, DisabledBitmap keeps its own size.
    QPainter painter(&disabledBitmap_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, picture);
  }
  ApplyAutoSize();
}

void TCIPYButton::setDownBitmap(const QPixmap& picture) {
  CopyPicture(downBitmap_, picture);
  ApplyAutoSize();
}

void TCIPYButton::setHighlightBitmap(const QPixmap& picture) {
  CopyPicture(highlightBitmap_, picture);
  ApplyAutoSize();
}

void TCIPYButton::setPressedBitmap(const QPixmap& picture) {
  CopyPicture(pressedBitmap_, picture);
  ApplyAutoSize();
}

void TCIPYButton::setDisabledBitmap(const QPixmap& picture) {
  CopyPicture(disabledBitmap_, picture);
  disabledBitmapAssigned_ = true;
}

void TCIPYButton::setAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_) resize(defaultBitmap_.width(), defaultBitmap_.height());
}

void TCIPYButton::ApplyAutoSize() {
  setAutoSize(autoSize_);
}

void TCIPYButton::setTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  PaintNow();
}

void TCIPYButton::setTransparentColor(const QColor& color) {
  if (color.rgb() == transparentColor_.rgb()) return;
  transparentColor_ = QColor(color.rgb());
  PaintNow();
}

void TCIPYButton::setDown(bool down) {
  down_ = down;
  update();
}

const QPixmap& TCIPYButton::Bitmap(Look look) const {
  switch (look) {
    case Look::Down:
      return downBitmap_;
    case Look::Highlight:
      return highlightBitmap_;
    case Look::Pressed:
      return pressedBitmap_;
    case Look::Disabled:
      return disabledBitmap_;
    case Look::Default:
      break;
  }
  return defaultBitmap_;
}

TCIPYButton::Look TCIPYButton::RestingLook() const {
  if (!isEnabled()) return useDisabledBitmap_ ? Look::Disabled : Look::Default;
  return down_ ? Look::Down : Look::Default;
}

QSize TCIPYButton::sizeHint() const {
  return autoSize_ ? defaultBitmap_.size() : size();
}

void TCIPYButton::DrawNow(Look look) {
  haveImmediateLook_ = true;
  immediateLook_ = look;
  repaint();
  // A hidden button paints nothing; the wish must not leak into a later ordinary repaint.
  haveImmediateLook_ = false;
}

void TCIPYButton::PaintNow() {
  haveImmediateLook_ = false;
  repaint();
}

void TCIPYButton::paintEvent(QPaintEvent*) {
  const Look look = haveImmediateLook_ ? immediateLook_ : RestingLook();
  haveImmediateLook_ = false;
  const QPixmap& picture = Bitmap(look);
  if (!picture.isNull()) {
    QPainter painter(this);
    if (!transparent_) {
      painter.drawPixmap(0, 0, picture);
    } else {
      // Colour key as a plain RGB value: matching pixels become fully transparent, so the
      // parent's picture, already drawn under this non-opaque widget, shows there.
      QImage keyed = picture.toImage().convertToFormat(QImage::Format_ARGB32);
      const QRgb key = transparentColor_.rgb() & RGB_MASK;
      for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
          if ((line[x] & RGB_MASK) == key) line[x] = 0;
        }
      }
      painter.drawImage(0, 0, keyed);
    }
  }
  if (autoSize_ && size() != defaultBitmap_.size()) ApplyAutoSize();
}

void TCIPYButton::PlaySound(const QString& fileName) {
  if (fileName.isEmpty()) return;
  if (soundPlayerOverride) {
    soundPlayerOverride->Play(fileName);
    return;
  }
  if (!player_) player_ = MakeSystemSoundPlayer();
  player_->Play(fileName);
}

void TCIPYButton::PointerEntered() {
  PlaySound(soundMouseOver_);
  if (isEnabled()) {
    DrawNow(pressed_ ? Look::Pressed : Look::Highlight);
  } else {
    DrawNow(useDisabledBitmap_ ? Look::Disabled : Look::Default);
  }
  emit OnMouseEnter();
  emit mouseEntered();
}

void TCIPYButton::PointerLeft() {
  if (isEnabled()) {
    DrawNow(down_ ? Look::Down : Look::Default);
  } else {
    DrawNow(useDisabledBitmap_ ? Look::Disabled : Look::Default);
  }
  emit OnMouseLeave();
  emit mouseLeft();
}

bool TCIPYButton::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      if (!pointerInside_) {
        pointerInside_ = true;
        PointerEntered();
      }
      return true;
    case QEvent::Leave:
      if (pointerInside_) {
        pointerInside_ = false;
        PointerLeft();
      }
      return true;
    default:
      return QWidget::event(event);
  }
}

void TCIPYButton::MouseDown() {
  pressed_ = true;
  DrawNow(Look::Pressed);
}

void TCIPYButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  clickArmed_ = true;
  MouseDown();
}

void TCIPYButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click is a press like any other, but its release gives no
  // click.
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  clickArmed_ = false;
  MouseDown();
}

void TCIPYButton::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!pressed_) return;
  // While the press lasts the button holds the mouse, and Qt sends no leave or enter until
  // the release; the looks for dragging off and back are decided here.
  const bool inside = rect().contains(event->position().toPoint());
  if (inside == pointerInside_) return;
  pointerInside_ = inside;
  if (inside) {
    PointerEntered();
  } else {
    PointerLeft();
  }
}

void TCIPYButton::Click() {
  pressed_ = false;
  DrawNow(Look::Highlight);
  PlaySound(soundClick_);
  emit OnClick();
  emit clicked();
}

void TCIPYButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  // The release position of the event is where the pointer was when the button went up;
  // asking the cursor again later could see a pointer that has moved on.
  const QPoint at = event->position().toPoint();
  const bool clicks = clickArmed_ && pressed_ && rect().contains(at);
  clickArmed_ = false;
  if (clicks) {
    QPointer<TCIPYButton> self(this);
    Click();
    if (!self) return;  // the click handler closed and deleted the window
  }
  pressed_ = false;
  const bool over = at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height();
  if (over) {
    DrawNow(Look::Highlight);
  } else {
    DrawNow(down_ ? Look::Down : Look::Default);
  }
}

}  // namespace linkvane
