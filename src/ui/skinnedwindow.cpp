// TSkinnedWindow: background drawing, drag-to-move and the modal display.
#include "ui/skinnedwindow.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace linkvane {

// Gives a frameless window its picture, its dragging and a blocking modal display. ShowModal runs
// a local event loop that modalLoop_ points to, and closing or hiding the window ends that loop. A
// drag is first offered to the window system; only if that is refused do the mouse handlers move
// the window themselves.
TSkinnedWindow::TSkinnedWindow(QWidget* parent, Qt::WindowType kind)
    : QWidget(parent, kind | Qt::FramelessWindowHint) {}

TSkinnedWindow::~TSkinnedWindow() {
  if (modalLoop_) modalLoop_->quit();
}

void TSkinnedWindow::SetBackground(const QPixmap& picture) {
  background_ = picture;
  if (!background_.isNull()) setFixedSize(background_.size());
  update();
}

void TSkinnedWindow::CentreOnScreen() {
  const QScreen* screen = windowHandle() ? windowHandle()->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // In an area starting at 0 and 1920 wide, a 400-wide window lands at x = 760.
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void TSkinnedWindow::ShowModal() {
  if (modalLoop_) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  loop.exec(QEventLoop::DialogExec);
  // The loop is a local variable, so the pointer must not outlive this call; clearing it also
  // allows the next modal display.
  modalLoop_ = nullptr;
  setWindowModality(Qt::NonModal);
}

void TSkinnedWindow::paintEvent(QPaintEvent*) {
  if (background_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

void TSkinnedWindow::mousePressEvent(QMouseEvent* event) {
  if (!dragMoves_ || event->button() != Qt::LeftButton || !isWindow()) {
    QWidget::mousePressEvent(event);
    return;
  }
  event->accept();
  QWindow* handle = windowHandle();
  if (handle && handle->startSystemMove()) return;
  // No system move on this platform (offscreen, some X11 window managers): follow the
  // pointer ourselves until the button goes up.
  manualDrag_ = true;
  // Pressing at (500, 300) with the corner at (450, 280) stores (50, 20); moving to (510, 300)
  // puts the corner at (460, 280).
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TSkinnedWindow::mouseMoveEvent(QMouseEvent* event) {
  if (manualDrag_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - dragOffset_);
    event->accept();
    return;
  }
  QWidget::mouseMoveEvent(event);
}

void TSkinnedWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (manualDrag_ && event->button() == Qt::LeftButton) {
    manualDrag_ = false;
    event->accept();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TSkinnedWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A refused close keeps the modal display running.
  if (event->isAccepted() && modalLoop_) modalLoop_->quit();
}

void TSkinnedWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Covers a plain hide(), which sends no close event; quitting twice does no harm.
  if (modalLoop_) modalLoop_->quit();
}

void ApplyDropShadowClassStyle(QWidget*) {}

}  // namespace linkvane
