// TSkinnedWindow: a borderless window covered by its background picture and moved by dragging
// that picture. The main window, the search dialog and the splash window are built on it.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QEventLoop;

namespace linkvane {

class TSkinnedWindow : public QWidget {
  Q_OBJECT

 public:
  // kind is Qt::Window for a main window, Qt::Dialog for a dialog owned by parent, or
  // Qt::SplashScreen; the frame is always left off.
  explicit TSkinnedWindow(QWidget* parent = nullptr, Qt::WindowType kind = Qt::Window);
  ~TSkinnedWindow() override;

  // The picture drawn over the whole client area; the window takes its size.
  void SetBackground(const QPixmap& picture);
  const QPixmap& Background() const { return background_; }

  // Whether a left-button drag on the background moves the window (on by default).
  void SetDragMoves(bool on) { dragMoves_ = on; }

  // Centres the window on the screen it is on (the primary screen before it is shown).
  void CentreOnScreen();

  // Shows the window modal to the whole application and returns when it has been closed or
  // hidden. Nested calls are refused (returns at once).
  void ShowModal();
  bool IsShownModally() const { return modalLoop_ != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPixmap background_;
  bool dragMoves_ = true;
  bool manualDrag_ = false;  // the platform had no system move: follow the pointer ourselves
  QPoint dragOffset_;
  QEventLoop* modalLoop_ = nullptr;
};

// The main window asks for a drop shadow through its window class style on Windows. A window
// here gets its shadow (or none) from the window manager, so there is nothing to set; the
// call stays so the start-up reads the same on every platform.
void ApplyDropShadowClassStyle(QWidget* window);

}  // namespace linkvane
