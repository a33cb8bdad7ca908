// The sort controls of the main window: the transparent click areas over the column titles of
// the background picture, and the ten arrow images that show the last sort.
#pragma once

#include <QLabel>
#include <QWidget>

namespace linkvane {

// An empty, transparent control with the hand cursor; a left click (press and release inside)
// gives clicked().
class TClickArea : public QWidget {
  Q_OBJECT

 public:
  explicit TClickArea(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

// One of the ten 15 x 15 arrow images.
QLabel* MakeSortArrowImage(QWidget* parent, const char* name, bool up, int x, int y);

}  // namespace linkvane
