// TCIPYButton: the picture button of every command on the main window and the search dialog.
// It owns five pictures (default, down, highlight, pressed, disabled), draws the highlighted
// and pressed looks at once on pointer and mouse reactions while every ordinary repaint shows
// the resting look, can leave out one key colour so the window's picture shows through, and
// plays optional sounds on click and on pointer entry.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

#include "ui/soundplayer.h"

namespace linkvane {

class TCIPYButton : public QWidget {
  Q_OBJECT

 public:
  // The five looks, named after the picture each one draws.
  enum class Look { Default, Down, Highlight, Pressed, Disabled };

  // A new button: AutoSize on, five empty 100 x 100 pictures (so it measures 100 x 100),
  // UseDisabledBitmap off, Transparent off, TransparentColor white, Down off, no sounds.
  explicit TCIPYButton(QWidget* parent = nullptr);
  ~TCIPYButton() override;

  // Picture setters copy the picture (the caller keeps its own). DefaultBitmap is also
  // drawn into the top-left corner of DisabledBitmap until a disabled picture has been
  // assigned once. Every picture setter but DisabledBitmap applies AutoSize afterwards.
  void setDefaultBitmap(const QPixmap& picture);
  void setDownBitmap(const QPixmap& picture);
  void setHighlightBitmap(const QPixmap& picture);
  void setPressedBitmap(const QPixmap& picture);
  void setDisabledBitmap(const QPixmap& picture);
  const QPixmap& DefaultBitmap() const { return defaultBitmap_; }
  const QPixmap& DownBitmap() const { return downBitmap_; }
  const QPixmap& HighlightBitmap() const { return highlightBitmap_; }
  const QPixmap& PressedBitmap() const { return pressedBitmap_; }
  const QPixmap& DisabledBitmap() const { return disabledBitmap_; }

  // True: the button takes DefaultBitmap's size now, after each picture assignment and at
  // every repaint.
  void setAutoSize(bool on);
  bool AutoSize() const { return autoSize_; }

  // True: a disabled button shows DisabledBitmap instead of DefaultBitmap.
  void setUseDisabledBitmap(bool on) { useDisabledBitmap_ = on; }
  bool UseDisabledBitmap() const { return useDisabledBitmap_; }

  // Colour-keyed drawing: pixels equal to TransparentColor are left out so the parent's
  // picture shows there. Setting either to the value it has draws nothing; a change paints
  // the resting look at once.
  void setTransparent(bool on);
  bool Transparent() const { return transparent_; }
  void setTransparentColor(const QColor& color);
  QColor TransparentColor() const { return transparentColor_; }

  // The latched down state. Setting it only asks for a repaint.
  void setDown(bool down);
  bool Down() const { return down_; }

  // Sound files (WAV) played on a click and when the pointer enters; empty for none.
  void setSoundClick(const QString& fileName) { soundClick_ = fileName; }
  QString SoundClick() const { return soundClick_; }
  void setSoundMouseOver(const QString& fileName) { soundMouseOver_ = fileName; }
  QString SoundMouseOver() const { return soundMouseOver_; }

  // The player for this button's sounds; without one the system player is made at the
  // first sound. A player given to SetSoundPlayerOverride takes precedence over both, which
  // lets a test see every sound that any button asks for.
  void setSoundPlayer(std::shared_ptr<SoundPlayer> player) { player_ = std::move(player); }
  static void SetSoundPlayerOverride(SoundPlayer* player);

  // Whether a left-button press that began on the button is in progress.
  bool IsPressed() const { return pressed_; }
  // The picture of a look (Look::Down gives DownBitmap, and so on).
  const QPixmap& Bitmap(Look look) const;
  // The look an ordinary repaint shows now.
  Look RestingLook() const;

  QSize sizeHint() const override;

 signals:
  // OnClick follows the button's own click handling (highlight drawn, click sound started);
  // OnMouseEnter and OnMouseLeave follow the drawing of the new look. Each is followed at
  // once by its Qt-style twin below, for code that prefers those names.
  void OnClick();
  void OnMouseEnter();
  void OnMouseLeave();
  void clicked();
  void mouseEntered();
  void mouseLeft();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CopyPicture(QPixmap& target, const QPixmap& source);
  void ApplyAutoSize();
  void DrawNow(Look look);
  void PaintNow();
  void PointerEntered();
  void PointerLeft();
  void MouseDown();
  void Click();
  void PlaySound(const QString& fileName);

  QPixmap downBitmap_;
  QPixmap defaultBitmap_;
  QPixmap pressedBitmap_;
  QPixmap highlightBitmap_;
  QPixmap disabledBitmap_;
  QString soundClick_;
  QString soundMouseOver_;
  bool autoSize_ = true;
  bool useDisabledBitmap_ = false;
  bool pressed_ = false;
  bool down_ = false;
  bool transparent_ = false;
  QColor transparentColor_ = QColor(255, 255, 255);
  bool disabledBitmapAssigned_ = false;

  // Qt draws only inside paintEvent: a reaction stores the look it wants here and repaints
  // at once; every other paint shows the resting look.
  bool haveImmediateLook_ = false;
  Look immediateLook_ = Look::Default;
  bool pointerInside_ = false;  // our own record, so enter and leave are reported once each
  bool clickArmed_ = false;     // false for the second press of a double-click
  std::shared_ptr<SoundPlayer> player_;
};

}  // namespace linkvane
