// TSplashForm: the splash window, created once at start-up and shown again by About. Its timer
// runs from creation and is never stopped: every tick closes the window, so a modal display
// lasts until the next tick.
#pragma once

#include <QString>

#include "ui/skinnedwindow.h"

class QLabel;
class QTimer;

namespace linkvane {

class TSplashForm : public TSkinnedWindow {
  Q_OBJECT

 public:
  static constexpr int TimerInterval = 2500;

  // makerName is shown under "Built by".
  explicit TSplashForm(const QString& makerName, QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QTimer* Timer1 = nullptr;

  void Timer1Timer();
};

}  // namespace linkvane
